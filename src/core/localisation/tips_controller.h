#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace orvanta {

class AudioClip;

/// Texts in the current language, keyed by their Chinese source text; spoken prompts; each scene's help.
/// The one component lives on the persistent root, beside the audio source that speaks.
class TipsController : public Component {
public:
    /// "cn" or "en"; empty until the first `Load`.
    static inline std::string curr_words_key;
    static bool IsEnglish() { return curr_words_key == "en"; }

    /// Reads the language from the settings, and then all tables.
    static void Load();

    /// Blanks and colons around the text are not part of its key. A text without an entry comes back unchanged.
    static std::string Text(std::string_view id);
    /// The Chinese texts that were looked up in vain in English since the last call.
    static std::vector<std::string> TakeUntranslated();

    /// A prompt cuts off the one before.
    static void Play(std::string_view id);
    static void Play(const char* id) { Play(std::string_view(id)); }
    static void Play(const std::string& id) { Play(std::string_view(id)); }
    static void Play(const Asset<AudioClip>& clip);
    static Asset<AudioClip> Audio(std::string_view id);
    static void StopPlay();

    /// The current scene's help text, empty when it has none, and its spoken form.
    static std::string TipsText();
    static void TipsAudio();

    static float GetVol();
    static void SetVol(float volume);
    static Vec3 AudioPositon();

    static inline Ref<TipsController> _instance;

private:
    void OnCreated() override;
};

/// `Tr("得分")`, or with arguments `Tr("第{}关", level)`: the pattern is the key, and its English has the same places.
template <class... Args>
std::string Tr(std::string_view source, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return TipsController::Text(source);
    } else {
        return fmt::format(fmt::runtime(TipsController::Text(source)), args...);
    }
}

/// A label that its value follows: `TrLabel("视差")` is "视差：" in Chinese and "Parallax: " in English.
std::string TrLabel(std::string_view source);

}  // namespace orvanta
