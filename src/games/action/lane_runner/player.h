#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "track.h"

namespace orvanta::lane_runner {

/// A mission: a goal drawn from four, a reward in diamonds, and progress that some kinds keep between runs.
class Mission {
public:
    enum class Type { SingleRun = 0, Pickup = 1, ObstacleJump = 2, Sliding = 3, Multiplier = 4, Max = 5 };

    /// What a mission follows during a run.
    struct Track {
        float worldDistance = 0;
        int coins = 0, multiplier = 1;
        bool jumping = false, sliding = false;
        /// The barriers across all lanes under the jumping runner now.
        std::vector<int> barriersBelow;
    };

    float progress = 0, max = 0;
    int reward = 0;

    virtual ~Mission() = default;
    bool isComplete() const { return progress / max >= 1; }
    virtual bool HaveProgressBar() const { return true; }
    /// Draws the goal and the reward.
    void Created(RandomSource& random);
    virtual Type GetMissionType() const = 0;
    virtual std::string GetMissionDesc() const = 0;
    virtual void RunStart(const Track& track) = 0;
    virtual void Update(const Track& track) = 0;

    /// A new mission of that kind; none for another value.
    static std::unique_ptr<Mission> FromType(int type);

protected:
    virtual const float* goals() const = 0;
    virtual int RewardFor(int index) const { return index + 1; }
};

struct HighscoreEntry {
    std::string name;
    int score = 0;
};

/// The player's record: money, power-ups, characters, accessories, themes, what is chosen, missions, high scores,
/// volumes and progress. One record is current; each child's stays in memory while the program runs.
class PlayerData {
public:
    static constexpr int kVersion = 11;
    static constexpr float kNotSet = std::numeric_limits<float>::lowest();
    static constexpr const char* kDefaultCharacter = "小跑者";
    static constexpr const char* kDefaultTheme = "白天";

    std::string saveFile;
    int coins = 0, diamonds = 0;
    std::map<PowerUp, int> consumables;
    std::vector<std::string> characters, themes;
    std::vector<std::unique_ptr<Mission>> missions;
    int usedTheme = 0, usedCharacter = 0, usedAccessory = -1;
    std::vector<std::string> characterAccessories;
    std::vector<HighscoreEntry> highscores;
    std::string previousName = kDefaultCharacter;
    bool licenceAccepted = false;
    float masterVolume = kNotSet, musicVolume = kNotSet, masterSFXVolume = kNotSet;
    int ftueLevel = 0, rank = 0;

    /// The record of the child who plays now, made a new player's when that child has none yet.
    static PlayerData& Create();
    static PlayerData* instance();
    /// Forgets every record (for a test: the next `Create` makes a new player's).
    static void Forget();

    /// Resets to a new player's record.
    void NewSave();
    /// Writes nothing: the record is kept in memory only. `Serialize` gives the stored layout.
    void Save() const;
    /// Reads the record at `saveFile`; false, and the record unchanged, when it is missing or damaged.
    bool Read();
    std::string Serialize() const;
    /// Reads a stored record; a version of 5 or lower resets the record first and is read again.
    bool Deserialize(const std::string& bytes);

    void Add(PowerUp type) { ++consumables[type]; }
    void Consume(PowerUp type);
    int Owned(PowerUp type) const;
    void AddCharacter(const std::string& name) { characters.push_back(name); }
    void AddAccessory(const std::string& name) { characterAccessories.push_back(name); }
    void AddTheme(const std::string& name) { themes.push_back(name); }
    bool OwnsCharacter(const std::string& name) const;
    bool OwnsAccessory(const std::string& name) const;

    int GetScorePlace(int score) const;
    /// At most three stay, the highest first.
    void InsertScore(int score, const std::string& name);

    void CheckMissionsCount();
    void AddMission();
    void StartRunMissions(const Mission::Track& track);
    void UpdateMissions(const Mission::Track& track);
    bool AnyMissionsComplete() const;
    void ClaimMission(const Mission* mission);

    RandomSource random{7};
};

/// A character: its name (the key), prices and accessories.
struct CharacterInfo {
    std::string name;
    int cost = 0, diamondCost = 0;
    struct Accessory {
        std::string name;
        int cost = 0, diamondCost = 0;
    };
    std::vector<Accessory> accessories;
};
const std::vector<CharacterInfo>& Characters();
const CharacterInfo* CharacterNamed(const std::string& name);
/// The accessory's name as the record keeps it: the character's name, ":" and its own.
std::string AccessoryKey(const std::string& character, const std::string& accessory);

/// What a row of the shop offers, and whether it can be bought now.
struct Offer {
    int price = 0, premium = 0;
    bool owned = false;
    bool CoinsShort(const PlayerData& player) const { return player.coins < price; }
    bool DiamondsShort(const PlayerData& player) const { return player.diamonds < premium; }
    bool Buyable(const PlayerData& player) const { return !owned && !CoinsShort(player) && !DiamondsShort(player); }
};

/// A row of the leaderboard: a high score, or the player's own score where it would stand.
struct BoardRow {
    int number = 0;
    std::string name;
    int score = 0;
    bool player = false;
};
/// The rows shown, of at most `entries`: the high scores, with the player's present score at its place among them.
std::vector<BoardRow> Leaderboard(const PlayerData& player, int entries, std::optional<int> playerScore);

/// A volume slider's place, from 0 to 1, as the mixer's decibels and back: 0 is -80 dB, 1 is 0 dB.
inline float SliderToDecibels(float value) { return (1 - value) * -80.f; }
inline float DecibelsToSlider(float decibels) { return 1 - decibels / -80.f; }

}  // namespace orvanta::lane_runner
