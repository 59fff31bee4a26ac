#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::kit {
class LevelRow;
}

namespace orvanta::spot_differences {

/// The size of each of the two pictures, in canvas units; places in a picture are measured from its middle.
inline constexpr Vec2 kPictureSize{780, 585};
inline constexpr int kDifferences = 5;

/// A thing drawn alike in both pictures.
struct Piece {
    std::string sprite;
    Vec2 at;
    float width = 0;
};

/// A place where the pictures differ: what each shows there ("" for nothing). Its marks ring that place.
struct Difference {
    std::string left, right;
    Vec2 at;
    float width = 0;

    /// Of the ring that shows it found, and of the place that finds it.
    float radius() const { return width * 0.5f + 14; }
};

/// One level: a ground, the things on it and the five places where the right picture differs from the left.
struct PicturePair {
    std::string ground;
    std::vector<Piece> pieces;
    std::vector<Difference> differences;
};

/// Reads `ground  sprite x y width ...  |  left>right x y width ...`, where "-" stands for nothing. Refuses a pair
/// without exactly five differences, a difference that is none, and rings that overlap or leave the picture.
PicturePair ReadPicturePair(kit::LevelRow& row);

/// The pictures that a pair names, its ground included.
std::vector<std::string> PicturesOf(const PicturePair& pair);

/// The levels of the level panel: the highest unlocked, kept on the device, and what a finished picture unlocks.
struct Unlocks {
    int currentLevel = 1;

    /// From the stored value: a fresh device, and one that stored 0 or 1, open level 1 only.
    static Unlocks FromStored(int stored) { return {stored < 2 ? 1 : stored}; }
    bool Locked(int level) const { return level > currentLevel; }
    /// Finishing the highest unlocked level opens the next; a lower one changes nothing.
    void Finished(int level) {
        if (level == currentLevel) ++currentLevel;
    }
};

/// One picture being played: the time that it leaves, and the differences found.
class Round {
public:
    static constexpr int kSeconds = 60, kMissCost = 4;

    enum class Press { Miss, Find, Done, Refused };

    explicit Round(int seconds = kSeconds) : timeCount_(seconds) {}

    /// A press on the pictures: on the ring of the difference `mark`, or (-1) anywhere else. A found difference
    /// pressed again is a miss.
    Press PressAt(int mark);
    /// A second of the clock; says whether the time has run out. A miss that takes the time to 0 ends the picture
    /// at the next second.
    bool Tick();

    int timeCount() const { return timeCount_; }
    int fractionCount() const { return fractionCount_; }
    bool found(int mark) const { return found_[mark]; }
    /// Clicks are taken (`boolControl`), until the picture is done or the time is up.
    bool takesPresses() const { return !done() && !over(); }
    bool done() const { return fractionCount_ == kDifferences; }
    bool over() const { return over_; }

private:
    int timeCount_;
    int fractionCount_ = 0;
    bool found_[kDifferences] = {};
    bool over_ = false;
};

}  // namespace orvanta::spot_differences
