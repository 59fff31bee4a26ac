#pragma once

#include "engine/base/color.h"

/// The colours of the application's one look: warm paper, deep-blue ink and a box of bright crayons.
namespace orvanta::palette {

// Texts
inline constexpr Color kInk = Color::Hex(0x33406B);
inline constexpr Color kSoftInk = Color::Hex(0x7C84A3);
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
/// For texts on yellow and orange, where ink or white would vanish for one eye behind colour-filter glasses.
inline constexpr Color kBlueInk = Color::Hex(0x1F4FD1);
/// The outline of white words over a dark picture, in the same grey for both eyes: through one glass a blue-black
/// outline stands out of the dark, through the other it is gone, and the letters seem thinner to that eye.
inline constexpr Color kOutline = Color::Hex(0x262626);

// Surfaces
inline constexpr Color kPaper = Color::Hex(0xFFFAEE);
inline constexpr Color kSand = Color::Hex(0xF6E7C8);
inline constexpr Color kMist = Color::Hex(0xE1F2FC);
inline constexpr Color kNight = Color::Hex(0x232B52);
/// Dims the screen behind a box or a panel.
inline constexpr Color kShade = kNight.WithAlpha(0.6f);

// Crayons. White text is legible on each but yellow, which takes ink.
inline constexpr Color kRed = Color::Hex(0xF65E5E);
inline constexpr Color kOrange = Color::Hex(0xFF8F2E);
inline constexpr Color kYellow = Color::Hex(0xFFCB38);
inline constexpr Color kGreen = Color::Hex(0x47BD5C);
inline constexpr Color kTeal = Color::Hex(0x1FB8B0);
inline constexpr Color kBlue = Color::Hex(0x38A1F3);
inline constexpr Color kPurple = Color::Hex(0x956DF0);
inline constexpr Color kPink = Color::Hex(0xF871AC);
inline constexpr Color kBrown = Color::Hex(0xA9713F);
inline constexpr Color kGrey = Color::Hex(0xA3ABC2);

/// For rows of things that should each have a colour of their own.
inline constexpr Color kCrayons[] = {kOrange, kBlue, kPink, kGreen, kPurple, kTeal, kRed};

constexpr Color Lighter(Color color, float share) { return color * (1 - share) + kWhite.WithAlpha(color.a) * share; }
constexpr Color Darker(Color color, float share) { return color * (1 - share) + kNight.WithAlpha(color.a) * share; }

}  // namespace orvanta::palette
