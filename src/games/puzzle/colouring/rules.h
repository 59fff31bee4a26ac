#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"

namespace orvanta::colouring {

inline constexpr int kPictureSeconds = 60;
inline constexpr int kPointsPerPicture = 10;
inline constexpr char kLevelKey[] = "tianseyouxilevel";

/// The highest open picture, counted from 1, as the store holds it: nothing kept opens the first.
inline int OpenUpTo(int stored) { return stored < 1 ? 1 : stored; }
inline bool Locked(int level, int openUpTo) { return openUpTo < level; }
/// Finishing the highest open picture opens the next one; any other opens nothing.
inline int OpenAfterDone(int level, int openUpTo) { return level == openUpTo ? level + 1 : openUpTo; }

/// What a press of the check button does: the first sixteen check, the seventeenth is lost, the eighteenth ends the
/// game, and the rest do nothing.
struct CheckButton {
    enum class Press { Check, Nothing, EndGame };

    int clickCount = 0;
    bool noClick = true;

    Press Pressed() {
        ++clickCount;
        if (clickCount <= 16) return noClick ? Press::Check : Press::Nothing;
        if (clickCount == 17 || !noClick) return Press::Nothing;
        noClick = false;
        return Press::EndGame;
    }
};

/// The colourings of a picture that can be taken back and done again, the latest first. A step of the brush layer
/// (`part` none) is taken back by the layer itself, and cannot be done again.
class History {
public:
    struct Step {
        std::optional<int> part;
        Color from, to;
    };

    void Add(Step step) {
        done_.push_back(step);
        undone_.clear();
    }
    std::optional<Step> Undo() {
        if (done_.empty()) return std::nullopt;
        const Step step = done_.back();
        done_.pop_back();
        if (step.part) undone_.push_back(step);
        return step;
    }
    std::optional<Step> Redo() {
        if (undone_.empty()) return std::nullopt;
        const Step step = undone_.back();
        undone_.pop_back();
        done_.push_back(step);
        return step;
    }
    void Clear() { *this = {}; }

private:
    std::vector<Step> done_, undone_;
};

}  // namespace orvanta::colouring
