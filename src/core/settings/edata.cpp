/*
 * Keeps the settings as one JSON object in memory, backed by a file in the data folder. Reads load
 * the file on first use and then answer from memory; each change writes the whole object out. If
 * that write fails, `unsaved` makes memory the authority until a write succeeds. A missing or
 * damaged file is replaced by the built-in template. The volumes and the viewing distance are
 * cached apart from this.
 */
#include "core/settings/edata.h"

#include "core/startup/api_default_json.h"
#include "core/startup/loading.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"

namespace orvanta {
namespace {

constexpr float kStandardDistanceCm = 40;
constexpr float kDistanceOfUnreadableChoiceCm = 50;
// Indexed by the stored choice: "0" is 60 cm, "3" is 30 and "4" is -1, not fixed.
constexpr float kDistanceChoicesCm[] = {60, 50, 40, 30, -1};

/// The file's content; null until it has been read.
Json mainHash;
/// The last write failed, so memory is ahead of the file.
bool unsaved = false;

void SetDamagedFileAside() {
    const std::string kept = Edata::File().string() + ".damaged";
    Log::Error("The settings file is not a readable JSON object. It is kept as " + kept);
    std::error_code failure;
    std::filesystem::rename(Edata::File(), kept, failure);
    // Only after the rename worked; otherwise the template would overwrite the damaged file.
    if (!failure) Edata::InitConfig();
}

/// False when the file was damaged; the template then stands in its place.
bool ReadSettings() {
    std::error_code ignored;
    const bool exists = std::filesystem::exists(Edata::File(), ignored);
    if (exists) {
        mainHash = Json::Parse(ReadFile(Edata::File(), kMostSettingsBytes).value_or(""));
        if (mainHash.isObject()) return true;
        SetDamagedFileAside();
    } else {
        Edata::InitConfig();
    }
    ApiDefaultJson::Load();
    // InitConfig has emptied the memory, so the template is loaded here directly, which works even
    // if it could not be written to disk.
    mainHash = Json::Parse(ApiDefaultJson::configE);
    if (!mainHash.isObject()) mainHash = Json::Object();
    // A missing file counts as read, a damaged one does not, so the call that finds the damage
    // gets its own default and not the template's value.
    return !exists;
}

bool EnsureRead() { return mainHash.isObject() || ReadSettings(); }

void Store(std::string_view key, std::string_view value) {
    mainHash.Set(key, value);
    unsaved = !WriteFileAtomically(Edata::File(), mainHash.Dump(2));
}

float CachedVolume(float& cache, std::string_view key) {
    // Exactly -1 means not read yet.
    if (cache == -1) cache = Edata::GetFloat(key, 1);
    return cache;
}

}  // namespace

std::filesystem::path Edata::File() { return DataFolder() / "ConfigData.e"; }

std::string Edata::GetData(std::string_view key, std::string_view def) {
    Log::Info(fmt::format("GetData :{}", key));
    if (!EnsureRead()) return std::string(def);
    if (const Json& value = mainHash[key]) return value.Text();
    // The first default asked for is stored, and later calls with another default get the first.
    Store(key, def);
    return std::string(def);
}

// The default passes through text, so a missing key is stored too. Text that is no number stays in
// the file.
float Edata::GetFloat(std::string_view key, float def) { return ParseFloat(GetData(key, ToText(def))).value_or(def); }

int Edata::GetInt(std::string_view key, int def) { return ParseInt(GetData(key, ToText(def))).value_or(def); }

void Edata::SetData(std::string_view key, std::string_view value) {
    // Reading again first keeps what others have written to the file since. After a failed write
    // that would lose the changes held only in memory.
    if (!unsaved) ReadSettings();
    Store(key, value);
}

bool Edata::HasData(std::string_view key) {
    Log::Info(fmt::format("HasData :{}", key));
    // Unlike GetData, this does not add the key.
    return EnsureRead() && mainHash[key];
}

void Edata::InitConfig() {
    ApiDefaultJson::Load();
    WriteFileAtomically(File(), ApiDefaultJson::configE);
    // Emptied so that the next access reads the file again; changes not yet saved are given up.
    mainHash = {};
    unsaved = false;
}

float Edata::VolBGM() { return CachedVolume(_VolBGM, "Sound_BG"); }

float Edata::VolSound() { return CachedVolume(_VolSound, "Sound_Sound"); }

float Edata::CheckDistanceCM() {
    if (Loading::softWareType == SoftwareType::TimedPlan) return kStandardDistanceCm;
    // -1 is a valid cached result, so 0 marks the value as unread.
    if (checkDistance_cm != 0) return checkDistance_cm;

    const auto choice = ParseInt(GetData("CheckDistance", "2"));
    if (!choice) return checkDistance_cm = kDistanceOfUnreadableChoiceCm;
    // A number outside the list, such as 7, gives 40 cm, while text that is no number gives 50
    // above.
    const bool listed = *choice >= 0 && *choice < std::ssize(kDistanceChoicesCm);
    return checkDistance_cm = listed ? kDistanceChoicesCm[*choice] : kStandardDistanceCm;
}

void Edata::save_stardetective() {
    SetData("stardetective_level", ToText(stardetective_level));
    SetData("stardetective_level_max", ToText(stardetective_level_max));
}

void Edata::load_stardetective() {
    stardetective_level = GetInt("stardetective_level", 0);
    stardetective_level_max = GetInt("stardetective_level_max", 0);
}

}  // namespace orvanta
