#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace orvanta::kit {

/// The keys of an 88-key piano: 0 to 51 are the white keys from the lowest A up to the top C, 52 to 87 the black
/// keys in rising order.
inline constexpr int kPianoKeys = 88, kWhitePianoKeys = 52;

/// Each key's semitones from the A of key 14; a last entry, one above the top C, closes the table.
const std::array<int, kPianoKeys + 1>& PianoPitches();
/// Whether a key of that many semitones from the A of key 14 is black.
bool IsBlackSemitone(int semitones);
/// The playback speed that shifts a sample by that many semitones.
float PitchFactor(int semitones);

/// Two voices for each of 88 keys, all playing one sample at the key's pitch. A key struck again restarts on its
/// other voice and silences the one before, so that a quick repeat neither clicks nor piles up.
class PianoVoices : public Component {
public:
    Asset<AudioClip> instrument;
    /// Semitones added to every key.
    int offset = 0;
    /// A starting note's volume, and a silenced voice's.
    float currentVol = 0.4f, noteOffVol = 0;
    /// Notes ring on after the press; otherwise the press itself cuts them off.
    bool sustain = true;

    /// Makes the 176 voices as children of this object, so that they go with the game.
    void Build();
    /// Sounds the key on its next voice.
    void Press(int key);
    /// A key or finger let go: without sustain every voice falls silent.
    void Release();
    void SilenceAll();

    /// Which voice (1 or 2) sounds the key next.
    int note(int key) const { return note_.at(key); }
    AudioSource& voice(int key, int which) const { return *(which == 1 ? sounds1_ : sounds2_).at(key); }

private:
    std::vector<Ref<AudioSource>> sounds1_, sounds2_;
    std::array<int, kPianoKeys> note_{};
};

}  // namespace orvanta::kit
