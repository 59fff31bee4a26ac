/*
 * Builds two audio sources per key and plays a key by retuning one of them to the key's distance
 * in semitones. The pitch table lists the white keys before the black ones, so a higher key number
 * does not always mean a higher pitch. Build has to run before Press, which alternates the voices
 * through `note_`.
 */
#include "games/kit/piano_voices.h"

#include <cmath>

#include <fmt/format.h>

namespace orvanta::kit {
namespace {

constexpr int kLowestA = -24;
/// From A: A B C D E F G.
constexpr int kWhiteSteps[] = {2, 1, 2, 2, 1, 2, 2};

// Walks the white keys by their steps, then scans the same span for black semitones, which puts 36
// of them in entries 52 to 87.
std::array<int, kPianoKeys + 1> MakePitches() {
    std::array<int, kPianoKeys + 1> pitches{};
    int semitones = kLowestA;
    for (int white = 0; white < kWhitePianoKeys; ++white) {
        pitches[white] = semitones;
        semitones += kWhiteSteps[white % 7];
    }
    int black = kWhitePianoKeys;
    for (int s = kLowestA; s <= pitches[kWhitePianoKeys - 1]; ++s)
        if (IsBlackSemitone(s)) pitches[black++] = s;
    pitches[kPianoKeys] = pitches[kWhitePianoKeys - 1] + 1;
    return pitches;
}

}  // namespace

const std::array<int, kPianoKeys + 1>& PianoPitches() {
    static const auto pitches = MakePitches();
    return pitches;
}

bool IsBlackSemitone(int semitones) {
    constexpr bool kBlack[12] = {false, true, false, false, true, false, true, false, false, true, false, true};
    // Adding 12 brings negative remainders into range: -23 % 12 is -11, which becomes 1, a black
    // key.
    return kBlack[((semitones % 12) + 12) % 12];
}

float PitchFactor(int semitones) { return std::exp2(static_cast<float>(semitones) / 12); }

void PianoVoices::Build() {
    for (int key = 0; key < kPianoKeys; ++key) {
        for (auto* voices : {&sounds1_, &sounds2_}) {
            auto& source = node().Child(fmt::format("Voice{}", key)).Add<AudioSource>();
            // The sample is taken over here, so `instrument` has to be set before Build.
            source.clip = instrument;
            voices->emplace_back(source);
        }
        note_[key] = 1;
    }
}

void PianoVoices::Press(int key) {
    const int next = note_.at(key), other = 3 - next;
    AudioSource& sounding = voice(key, next);
    if (sounding.playing()) sounding.Stop();
    sounding.pitch = PitchFactor(offset + PianoPitches()[key]);
    sounding.volume = currentVol;
    // The older voice is muted, not stopped.
    voice(key, other).volume = noteOffVol;
    sounding.Play();
    note_[key] = other;
    if (sustain) return;
    // This takes in the voice just started, which plays on at `noteOffVol`.
    for (const int which : {1, 2})
        if (voice(key, which).playing()) voice(key, which).volume = noteOffVol;
}

void PianoVoices::Release() {
    if (!sustain) SilenceAll();
}

void PianoVoices::SilenceAll() {
    for (auto* voices : {&sounds1_, &sounds2_})
        for (const Ref<AudioSource>& source : *voices) source->volume = noteOffVol;
}

}  // namespace orvanta::kit
