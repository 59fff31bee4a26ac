/*
 * Holds the tables of words, prompts and scene tips for one language and answers lookups from
 * them. `Load` has to run first: it settles the language, which picks the tips file and the column
 * read from the other tables. Words fall back to their source text, and the misses are gathered
 * for `TakeUntranslated`. Prompts go through the audio source beside the one component, and
 * without that component playing and stopping do nothing.
 */
#include "core/localisation/tips_controller.h"

#include "core/bundles/bundle_unit.h"
#include "core/settings/edata.h"
#include "core/settings/setting.h"
#include "engine/audio/audio_source.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "treatment/scene_manager.h"

namespace orvanta {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kWideColon = "：";

struct Tip {
    std::string text;
    std::string clipKey;
};

Table keyValuesWords;
Table keyValuesAudios;
std::map<std::string, Tip> keyValuesTips;
// A set, so a text that is looked up again and again is kept once.
std::set<std::string> untranslated;

Json::List EntriesOf(std::string_view table) {
    const auto file = BundleUnit::LoadBundle<TextAsset>(fmt::format("Assets/Res/Txt/{}.json", table));
    // A table that cannot be loaded counts as empty, and lookups then take their fallbacks.
    return file ? Json::Parse(file->text).items() : Json::List{};
}

/// The first entry of an id wins.
void AddEntries(Table& table, std::string_view file) {
    for (const Json& entry : EntriesOf(file))
        table.emplace(entry["id"].Text(), entry[TipsController::curr_words_key].Text());
}

std::string_view KeyOf(std::string_view text) {
    // Repeats until a pass removes nothing, because the marks may come in any order: ": x" loses
    // its colon in the first pass and its blank in the second. The wide colon takes several bytes
    // in UTF-8, so marks are removed as strings and not as single characters.
    for (size_t before = 0; before != text.size();) {
        before = text.size();
        for (std::string_view mark : {std::string_view(" "), std::string_view(":"), kWideColon}) {
            if (text.starts_with(mark)) text.remove_prefix(mark.size());
            if (text.ends_with(mark)) text.remove_suffix(mark.size());
        }
    }
    return text;
}

bool HasChinese(std::string_view text) {
    // The range holds ideographs only, so a text of nothing but Chinese punctuation does not
    // count.
    return std::ranges::any_of(DecodeUtf8(text), [](char32_t c) { return c >= U'\u4E00' && c <= U'\u9FFF'; });
}

Asset<AudioClip> ClipOf(const std::string& key) {
    auto clip = FindAsset<AudioClip>(key);
    if (!clip) Log::Warning("缺少音频: " + key);
    return clip;
}

// The pointer leads into the table and is good only until the next `Load`, which clears it.
const Tip* CurrentTip() {
    const auto found = keyValuesTips.find(SceneManager::currentSceneInfo.sceneName);
    return found == keyValuesTips.end() ? nullptr : &found->second;
}

AudioSource* Speaker() {
    return TipsController::_instance ? &TipsController::_instance->node().Get<AudioSource>() : nullptr;
}

}  // namespace

void TipsController::OnCreated() {
    _instance = this;
    node().Get<AudioSource>().group = AudioGroup::Voice;
}

void TipsController::Load() {
    Log::Info("----- TipsController Start Load -----");
    // Anything but the English setting, the default "0" included, means Chinese. This comes first
    // because the reads below use the key.
    curr_words_key = Edata::GetData("lang", "0") == Setting::LangEN ? Setting::LangEN : Setting::LangCN;

    keyValuesTips.clear();
    // Here a later entry for the same scene replaces an earlier one, unlike in the tables filled
    // by `AddEntries`.
    for (const Json& entry : EntriesOf(curr_words_key + "/tips"))
        keyValuesTips[entry["scence"].Text()] = {entry["tips_word"].Text(), entry["tips_audio"].Text()};
    keyValuesWords.clear();
    // The order counts: an id in both "words07" and "words09" keeps the text of "words07".
    for (const char* file : {"words07", "words08", "words09"}) AddEntries(keyValuesWords, file);
    keyValuesAudios.clear();
    AddEntries(keyValuesAudios, "audios");
    Log::Info("----- TipsController Loaded -----");
}

std::string TipsController::Text(std::string_view id) {
    const auto found = keyValuesWords.find(KeyOf(id));
    if (found == keyValuesWords.end() || found->second.empty()) {
        // Kept as it was passed, blanks and colons included. Misses in Chinese are not noted,
        // since the source text is then already right.
        if (IsEnglish() && HasChinese(id)) untranslated.emplace(id);
        return std::string(id);
    }
    // A closing colon was cut from the key and is put back as a plain one, even if it was wide.
    // Leading marks and outer blanks stay off a text that was found.
    return id.ends_with(':') || id.ends_with(kWideColon) ? found->second + ":" : found->second;
}

std::vector<std::string> TipsController::TakeUntranslated() {
    const auto taken = std::exchange(untranslated, {});
    return {taken.begin(), taken.end()};
}

Asset<AudioClip> TipsController::Audio(std::string_view id) {
    const auto found = keyValuesAudios.find(id);
    if (found != keyValuesAudios.end()) return ClipOf(found->second);
    Log::Warning(fmt::format("Audio id : {} NULL", id));
    return {};
}

void TipsController::Play(std::string_view id) { Play(Audio(id)); }

void TipsController::Play(const Asset<AudioClip>& clip) {
    // Returns before `Stop`, so an unknown prompt does not silence the one that is playing.
    if (!clip || !Speaker()) return;
    Log::Info("Play AudioClip ...");
    Speaker()->Stop();
    Speaker()->PlayOneShot(clip, GetVol());
}

void TipsController::StopPlay() {
    if (Speaker()) Speaker()->Stop();
}

std::string TipsController::TipsText() {
    const Tip* tip = CurrentTip();
    // Logs only a scene whose entry has no text; a scene without an entry is silently empty.
    if (tip && tip->text.empty()) Log::Info(SceneManager::currentSceneInfo.sceneName + " TipsText is null");
    return tip ? tip->text : "";
}

void TipsController::TipsAudio() {
    if (const Tip* tip = CurrentTip()) Play(ClipOf(tip->clipKey));
}

float TipsController::GetVol() { return Edata::GetFloat("Sound_Tips", 0); }

void TipsController::SetVol(float volume) {
    if (Speaker()) Speaker()->volume = volume;
}

std::string TrLabel(std::string_view source) {
    // The plain colon needs a blank after it, while the wide one brings its own space.
    return Tr(source) + (TipsController::IsEnglish() ? ": " : std::string(kWideColon));
}

Vec3 TipsController::AudioPositon() {
    const Camera* camera = World::Find<Camera>();
    return camera ? camera->node().position() : Vec3{};
}

}  // namespace orvanta
