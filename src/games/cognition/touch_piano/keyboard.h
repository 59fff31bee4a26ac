#pragma once

#include <algorithm>
#include <string>

#include "games/kit/piano_voices.h"

namespace orvanta::touch_piano {

/// Key sizes on the 1920 x 1080 canvas.
inline constexpr float kWhiteWidth = 128, kWhiteHeight = 520, kBlackWidth = 80, kBlackHeight = 320;
/// The white keys that one tap of an arrow scrolls by.
inline constexpr int kOctave = 7;
/// The view opens with C3 at its left, so that middle C lies near its middle.
inline constexpr int kFirstShown = 16;
inline constexpr int kMiddleC = 23;

/// The middle of a key along the keyboard, in white keys from the left edge of the lowest A. A black key stands on
/// the line between the white key below it and the next.
inline float KeyCentre(int key) {
    if (key < kit::kWhitePianoKeys) return key + 0.5f;
    const auto& pitches = kit::PianoPitches();
    const auto below = std::find(pitches.begin(), pitches.begin() + kit::kWhitePianoKeys, pitches[key] - 1);
    return static_cast<float>(below - pitches.begin() + 1);
}

/// A white key's letter and octave, as on a score: "A0" to "C8", with middle C "C4".
inline std::string WhiteKeyName(int key) { return std::string(1, "ABCDEFG"[key % 7]) + std::to_string((key + 5) / 7); }

/// The first white key of a view of `shown` keys, kept on the keyboard.
inline int ClampView(int first, int shown) { return std::clamp(first, 0, std::max(0, kit::kWhitePianoKeys - shown)); }

}  // namespace orvanta::touch_piano
