#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/picture.h"
#include "tools/drive/driver.h"

namespace orvanta::eyes {

// What each eye makes of the screen through glasses of model 0: the left eye sees the red channel, the right eye the
// blue one.

/// The least that a text's letters must stand out from what lies behind them, in an eye's channel, to be read.
inline constexpr int kReadable = 64;
/// The share of a text's pixels that must stand out for each eye: less, and a part of it is gone for that eye. The
/// soft edges of small letters keep it below 1.
inline constexpr float kWhole = 0.7f;

/// The box in which hiding these objects changes a channel: 0 red, which the left eye sees, or 2 blue. Things that
/// move are looked at a frame apart.
inline Rect SeenIn(Driver& driver, const std::vector<Node>& nodes, int channel, int frames = 3) {
    const Bitmap with = Driver::Shot();
    for (const Node& node : nodes) node.Hide();
    driver.StepFrames(frames);
    const Bitmap without = Driver::Shot();
    for (const Node& node : nodes) node.Show();
    driver.StepFrames(frames);
    return picture::ChangedArea(with, without, channel);
}

struct Reading {
    std::string text;
    Node node;
    /// How far its letters stand out from what lies behind them, for the left and the right eye (0 to 255).
    int left = 0, right = 0;
    /// How many of its pixels stand out half that far for either eye, and for each: fewer for one eye where a part
    /// of it is in a colour that its glass takes away.
    int pixels = 0, leftPixels = 0, rightPixels = 0;
    /// How far the right eye's picture of it lies to the right of the left eye's, in pixels: 0 when both eyes see it on
    /// the same pixels, as a word to be read stands. Only known when both eyes see it.
    std::optional<int> apart;

    /// Both eyes read all of it.
    bool ByBothEyes() const { return left >= kReadable && right >= kReadable && WholeForBothEyes(kWhole); }
    /// Every part of it stands out for this share of its pixels or more, for each eye.
    bool WholeForBothEyes(float share) const { return leftPixels >= share * pixels && rightPixels >= share * pixels; }
};

/// Every text on the screen that is meant for both eyes, as each eye sees it. Texts that a stereo component shows to
/// one eye on purpose are left out, and so are those behind the veil of a box or a panel and those that neither eye
/// can see, being covered. Runs three frames.
std::vector<Reading> ReadTexts(Driver& driver);

/// "Time left (left 230 in 800 of 1000 pixels, right 0 in 0)" for each word to be read that either eye cannot read
/// whole, and "Time left (the eyes see it 24 pixels apart)" for each that the eyes see in different places; empty when
/// there is none. The frame rate in the corner, and texts that a game sets at a depth of their own, are left out.
std::vector<std::string> UnreadableTexts(Driver& driver);

/// How many pixels the scene's own objects change for one eye and not for the other: where an object shows to one eye
/// alone, or where its two eyes' copies lie apart. None, and both eyes see the same picture. Runs two frames.
int SeenByOneEye(Driver& driver);

/// What the scene's stereo objects show to one eye when they are meant for it alone: first every one that is so
/// already, then every shown one made so, for each eye in turn.
struct OneEyeShowing {
    /// Pixels that differ with them and without them, in the channels of the eye that they are for.
    int ownPixels = 0;
    /// The same in the other eye's channels, which must stay exactly as they were.
    int otherPixels = 0;
};
/// Runs a few frames, in the glasses' colours of the moment, and leaves every side as it was.
std::vector<OneEyeShowing> ShowToOneEye(Driver& driver);

}  // namespace orvanta::eyes
