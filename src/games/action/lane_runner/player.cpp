#include "player.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/server/account_info.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"

namespace orvanta::lane_runner {
namespace {

// Missions

class SingleRunMission final : public Mission {
public:
    bool HaveProgressBar() const override { return false; }
    Type GetMissionType() const override { return Type::SingleRun; }
    std::string GetMissionDesc() const override {
        return "Run " + std::to_string(static_cast<int>(max)) + "m in a single run";
    }
    void RunStart(const Track&) override { progress = 0; }
    void Update(const Track& track) override { progress = track.worldDistance; }

protected:
    const float* goals() const override {
        static const float kGoals[] = {500, 1000, 1500, 2000};
        return kGoals;
    }
    int RewardFor(int index) const override { return index + 100; }
};

class PickupMission final : public Mission {
public:
    Type GetMissionType() const override { return Type::Pickup; }
    std::string GetMissionDesc() const override { return "Pickup " + ToText(max) + "Coins"; }
    void RunStart(const Track&) override { previousCoinAmount_ = 0; }
    void Update(const Track& track) override {
        progress += static_cast<float>(track.coins - previousCoinAmount_);
        previousCoinAmount_ = track.coins;
    }

protected:
    const float* goals() const override {
        static const float kGoals[] = {1000, 2000, 3000, 4000};
        return kGoals;
    }

private:
    int previousCoinAmount_ = 0;
};

class BarrierJumpMission final : public Mission {
public:
    Type GetMissionType() const override { return Type::ObstacleJump; }
    std::string GetMissionDesc() const override {
        return "Jump over " + std::to_string(static_cast<int>(max)) + " barriers";
    }
    void RunStart(const Track&) override { previous_ = 0; }
    void Update(const Track& track) override {
        if (!track.jumping) return;
        for (const int barrier : track.barriersBelow) {
            if (barrier != previous_) progress += 1;
            previous_ = barrier;
        }
    }

protected:
    const float* goals() const override {
        static const float kGoals[] = {20, 50, 75, 100};
        return kGoals;
    }

private:
    int previous_ = 0;
};

class SlidingMission final : public Mission {
public:
    Type GetMissionType() const override { return Type::Sliding; }
    std::string GetMissionDesc() const override { return "Slide for " + std::to_string(static_cast<int>(max)) + "m"; }
    void RunStart(const Track& track) override { previousWorldDist_ = track.worldDistance; }
    void Update(const Track& track) override {
        if (track.sliding) progress += track.worldDistance - previousWorldDist_;
        previousWorldDist_ = track.worldDistance;
    }

protected:
    const float* goals() const override {
        static const float kGoals[] = {20, 30, 75, 150};
        return kGoals;
    }

private:
    float previousWorldDist_ = 0;
};

class MultiplierMission final : public Mission {
public:
    bool HaveProgressBar() const override { return false; }
    Type GetMissionType() const override { return Type::Multiplier; }
    std::string GetMissionDesc() const override {
        return "Reach a x" + std::to_string(static_cast<int>(max)) + " multiplier";
    }
    void RunStart(const Track&) override { progress = 0; }
    void Update(const Track& track) override { progress = std::max(progress, static_cast<float>(track.multiplier)); }

protected:
    const float* goals() const override {
        static const float kGoals[] = {3, 5, 8, 10};
        return kGoals;
    }
};

// The stored record: little-endian, strings as a byte count in 7-bit groups and the UTF-8 bytes.

class Writer {
public:
    void Int(int32_t value) { Raw(value); }
    void Float(float value) { Raw(std::bit_cast<int32_t>(value)); }
    void Bool(bool value) { bytes_.push_back(value ? 1 : 0); }
    void String(const std::string& text) {
        auto size = static_cast<uint32_t>(text.size());
        do {
            uint8_t group = size & 0x7f;
            size >>= 7;
            if (size) group |= 0x80;
            bytes_.push_back(static_cast<char>(group));
        } while (size);
        bytes_ += text;
    }
    std::string bytes() && { return std::move(bytes_); }

private:
    void Raw(int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
    }
    std::string bytes_;
};

/// Throws `Short` at the end of the bytes, which a damaged record reaches.
class Reader {
public:
    struct Short {};
    explicit Reader(const std::string& bytes) : bytes_(&bytes) {}
    int32_t Int() {
        Need(4);
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>((*bytes_)[at_++])) << (8 * i);
        return static_cast<int32_t>(bits);
    }
    float Float() { return std::bit_cast<float>(Int()); }
    bool Bool() {
        Need(1);
        return (*bytes_)[at_++] != 0;
    }
    std::string String() {
        uint32_t size = 0;
        for (int shift = 0;; shift += 7) {
            Need(1);
            if (shift > 28) throw Short{};
            const auto group = static_cast<uint8_t>((*bytes_)[at_++]);
            size |= static_cast<uint32_t>(group & 0x7f) << shift;
            if (!(group & 0x80)) break;
        }
        Need(size);
        std::string text = bytes_->substr(at_, size);
        at_ += size;
        return text;
    }
    /// A count of items that each take at least `each` bytes.
    int Count(size_t each) {
        const int n = Int();
        if (n < 0 || static_cast<size_t>(n) * each > bytes_->size() - at_) throw Short{};
        return n;
    }

private:
    void Need(size_t n) const {
        if (bytes_->size() - at_ < n) throw Short{};
    }
    const std::string* bytes_;
    size_t at_ = 0;
};

/// The records of the children who have played since the program started, by account: each keeps its own.
std::map<std::string, std::unique_ptr<PlayerData>>& Records() {
    static std::map<std::string, std::unique_ptr<PlayerData>> records;
    return records;
}

PlayerData*& Current() {
    static PlayerData* current = nullptr;
    return current;
}

}  // namespace

void Mission::Created(RandomSource& random) {
    const int i = random.Range(0, 4);
    max = goals()[i];
    reward = RewardFor(i);
    progress = 0;
}

std::unique_ptr<Mission> Mission::FromType(int type) {
    switch (static_cast<Type>(type)) {
        case Type::SingleRun: return std::make_unique<SingleRunMission>();
        case Type::Pickup: return std::make_unique<PickupMission>();
        case Type::ObstacleJump: return std::make_unique<BarrierJumpMission>();
        case Type::Sliding: return std::make_unique<SlidingMission>();
        case Type::Multiplier: return std::make_unique<MultiplierMission>();
        default: return nullptr;
    }
}

PlayerData& PlayerData::Create() {
    // Made only when the child who plays now has none, so that a new visit keeps what was bought and won.
    std::unique_ptr<PlayerData>& record = Records()[AccountInfo::Account];
    if (!record) {
        record = std::make_unique<PlayerData>();
        record->NewSave();
        record->CheckMissionsCount();
    }
    Current() = record.get();
    return *record;
}

PlayerData* PlayerData::instance() { return Current(); }

void PlayerData::Forget() {
    Records().clear();
    Current() = nullptr;
}

void PlayerData::NewSave() {
    characters.clear(), themes.clear(), missions.clear(), characterAccessories.clear(), consumables.clear();
    usedCharacter = 0, usedTheme = 0, usedAccessory = -1;
    coins = 0, diamonds = 0;
    characters.push_back(kDefaultCharacter);
    themes.push_back(kDefaultTheme);
    ftueLevel = 0, rank = 0;
    CheckMissionsCount();
}

void PlayerData::Save() const {
    // The record lives in memory only: nothing is written to the device.
}

bool PlayerData::Read() {
    if (saveFile.empty()) return false;
    const auto bytes = ReadFile(saveFile, kMostSettingsBytes);
    return bytes && Deserialize(*bytes);
}

std::string PlayerData::Serialize() const {
    Writer out;
    out.Int(kVersion);
    out.Int(coins);
    out.Int(static_cast<int>(consumables.size()));
    for (const auto& [type, count] : consumables) out.Int(static_cast<int>(type)), out.Int(count);
    out.Int(static_cast<int>(characters.size()));
    for (const std::string& name : characters) out.String(name);
    out.Int(usedCharacter);
    out.Int(static_cast<int>(characterAccessories.size()));
    for (const std::string& name : characterAccessories) out.String(name);
    out.Int(static_cast<int>(themes.size()));
    for (const std::string& name : themes) out.String(name);
    out.Int(usedTheme);
    out.Int(diamonds);
    out.Int(static_cast<int>(highscores.size()));
    for (const HighscoreEntry& entry : highscores) out.String(entry.name), out.Int(entry.score);
    out.Int(static_cast<int>(missions.size()));
    for (const auto& mission : missions) {
        out.Int(static_cast<int>(mission->GetMissionType()));
        out.Float(mission->progress), out.Float(mission->max), out.Int(mission->reward);
    }
    out.String(previousName);
    out.Bool(licenceAccepted);
    out.Float(masterVolume), out.Float(musicVolume), out.Float(masterSFXVolume);
    out.Int(ftueLevel), out.Int(rank);
    return std::move(out).bytes();
}

bool PlayerData::Deserialize(const std::string& bytes) {
    // Read into a copy, so that a damaged record changes nothing.
    PlayerData read;
    read.previousName = previousName, read.licenceAccepted = licenceAccepted;
    read.masterVolume = masterVolume, read.musicVolume = musicVolume, read.masterSFXVolume = masterSFXVolume;
    read.ftueLevel = ftueLevel, read.rank = rank;
    read.coins = coins, read.diamonds = diamonds, read.usedAccessory = usedAccessory;
    read.usedCharacter = usedCharacter, read.usedTheme = usedTheme;
    read.characters = characters, read.themes = themes, read.characterAccessories = characterAccessories;
    read.consumables = consumables, read.highscores = highscores;
    read.random = random;
    for (const auto& mission : missions) {
        auto copy = Mission::FromType(static_cast<int>(mission->GetMissionType()));
        copy->progress = mission->progress, copy->max = mission->max, copy->reward = mission->reward;
        read.missions.push_back(std::move(copy));
    }
    try {
        Reader in(bytes);
        int version = in.Int();
        if (version <= 5) {
            read.NewSave();
            in = Reader(bytes);
            version = in.Int();
        }
        read.coins = in.Int();
        read.consumables.clear();
        for (int n = in.Count(8); n > 0; --n) {
            const int type = in.Int(), count = in.Int();
            if (type > 0 && type < static_cast<int>(PowerUp::Count) && count > 0)
                read.consumables[static_cast<PowerUp>(type)] = count;
        }
        read.characters.clear();
        for (int n = in.Count(1); n > 0; --n) read.characters.push_back(in.String());
        read.usedCharacter = in.Int();
        read.characterAccessories.clear();
        for (int n = in.Count(1); n > 0; --n) read.characterAccessories.push_back(in.String());
        read.themes.clear();
        for (int n = in.Count(1); n > 0; --n) read.themes.push_back(in.String());
        read.usedTheme = in.Int();
        if (version >= 2) read.diamonds = in.Int();
        if (version >= 3) {
            read.highscores.clear();
            for (int n = in.Count(5); n > 0; --n) {
                HighscoreEntry entry;
                entry.name = in.String();
                entry.score = in.Int();
                read.highscores.push_back(entry);
            }
        }
        if (version >= 4) {
            read.missions.clear();
            for (int n = in.Count(16); n > 0; --n) {
                const int type = in.Int();
                auto mission = Mission::FromType(type);
                if (!mission) throw Reader::Short{};
                mission->progress = in.Float(), mission->max = in.Float(), mission->reward = in.Int();
                read.missions.push_back(std::move(mission));
            }
        }
        if (version >= 7) read.previousName = in.String();
        if (version >= 8) read.licenceAccepted = in.Bool();
        if (version >= 9)
            read.masterVolume = in.Float(), read.musicVolume = in.Float(), read.masterSFXVolume = in.Float();
        if (version >= 10) read.ftueLevel = in.Int(), read.rank = in.Int();
    } catch (const Reader::Short&) {
        return false;
    }
    // Indexes that point past their lists would choose nothing.
    if (read.characters.empty() || read.themes.empty()) return false;
    read.usedCharacter = std::clamp(read.usedCharacter, 0, static_cast<int>(read.characters.size()) - 1);
    read.usedTheme = std::clamp(read.usedTheme, 0, static_cast<int>(read.themes.size()) - 1);
    read.saveFile = saveFile;
    *this = std::move(read);
    return true;
}

void PlayerData::Consume(PowerUp type) {
    const auto it = consumables.find(type);
    if (it == consumables.end()) return;
    if (--it->second <= 0) consumables.erase(it);
}

int PlayerData::Owned(PowerUp type) const {
    const auto it = consumables.find(type);
    return it == consumables.end() ? 0 : it->second;
}

bool PlayerData::OwnsCharacter(const std::string& name) const {
    return std::ranges::find(characters, name) != characters.end();
}

bool PlayerData::OwnsAccessory(const std::string& name) const {
    return std::ranges::find(characterAccessories, name) != characterAccessories.end();
}

int PlayerData::GetScorePlace(int score) const {
    // Highest first: a binary search for the score, or where it would go.
    int lo = 0, hi = static_cast<int>(highscores.size()) - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int order = score - highscores[mid].score;  // > 0: the new score comes first
        if (order == 0) return mid;
        if (order > 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return lo;
}

void PlayerData::InsertScore(int score, const std::string& name) {
    highscores.insert(highscores.begin() + GetScorePlace(score), HighscoreEntry{name, score});
    while (highscores.size() > 3) highscores.pop_back();
}

void PlayerData::CheckMissionsCount() {
    while (missions.size() < 2) AddMission();
}

void PlayerData::AddMission() {
    auto mission = Mission::FromType(random.Range(0, static_cast<int>(Mission::Type::Max)));
    mission->Created(random);
    missions.push_back(std::move(mission));
}

void PlayerData::StartRunMissions(const Mission::Track& track) {
    for (const auto& mission : missions) mission->RunStart(track);
}

void PlayerData::UpdateMissions(const Mission::Track& track) {
    for (const auto& mission : missions) mission->Update(track);
}

bool PlayerData::AnyMissionsComplete() const {
    return std::ranges::any_of(missions, [](const auto& m) { return m->isComplete(); });
}

void PlayerData::ClaimMission(const Mission* mission) {
    const auto it = std::ranges::find(missions, mission, &std::unique_ptr<Mission>::get);
    if (it == missions.end()) return;
    diamonds += (*it)->reward;
    missions.erase(it);
    CheckMissionsCount();
}

const std::vector<CharacterInfo>& Characters() {
    static const std::vector<CharacterInfo> kCharacters{
        {PlayerData::kDefaultCharacter, 0, 0, {{"帽子", 300, 0}, {"围巾", 600, 1}}},
        {"小火箭", 1500, 0, {{"头盔", 800, 2}}},
        {"小星星", 3000, 3, {{"皇冠", 1200, 5}}},
    };
    return kCharacters;
}

const CharacterInfo* CharacterNamed(const std::string& name) {
    const auto& all = Characters();
    const auto it = std::ranges::find(all, name, &CharacterInfo::name);
    return it == all.end() ? nullptr : &*it;
}

std::string AccessoryKey(const std::string& character, const std::string& accessory) {
    return character + ":" + accessory;
}

std::vector<BoardRow> Leaderboard(const PlayerData& player, int entries, std::optional<int> playerScore) {
    std::vector<BoardRow> rows;
    for (const HighscoreEntry& entry : player.highscores) rows.push_back({0, entry.name, entry.score, false});
    if (playerScore) {
        const int place = player.GetScorePlace(*playerScore);
        if (place >= 0 && place < entries)
            rows.insert(rows.begin() + place, BoardRow{0, player.previousName, *playerScore, true});
    }
    if (static_cast<int>(rows.size()) > std::max(entries, 0)) rows.resize(std::max(entries, 0));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) rows[i].number = i + 1;
    return rows;
}

}  // namespace orvanta::lane_runner
