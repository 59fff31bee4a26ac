#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::scan_window {

/// One question: which cover and which picture show, the button that holds the right name, and the names of all
/// buttons, drawn as `RandomCaiContext` draws them.
struct Question {
    int cover = 0, picture = 0, rightButton = 0;
    /// By button; the right name on `rightButton`, and no name twice.
    std::vector<std::string> names;

    /// Needs at least one cover and at least as many pictures as buttons.
    static Question Draw(int covers, const std::vector<std::string>& pictures, int buttons, RandomSource& random) {
        Question question;
        question.cover = random.Range(0, covers);
        question.picture = random.Range(0, static_cast<int>(pictures.size()));
        std::vector<std::string> decoys;
        for (int child = 0; child < static_cast<int>(pictures.size()); ++child)
            if (child != question.picture) decoys.push_back(pictures[child]);
        question.rightButton = random.Range(0, buttons);
        for (int button = 0; button < buttons; ++button) {
            if (button == question.rightButton) {
                question.names.push_back(pictures[question.picture]);
                continue;
            }
            const int drawn = random.Index(decoys);
            question.names.push_back(decoys[drawn]);
            decoys.erase(decoys.begin() + drawn);
        }
        return question;
    }
    const std::string& target() const { return names[rightButton]; }
};

/// A point for a right name; a wrong one takes a point away while there is one.
inline int Scored(int score, bool right) { return right ? score + 1 : std::max(0, score - 1); }

/// The window's place, kept within the box of half-sides `wall` around the middle.
inline Vec2 Clamped(Vec2 at, Vec2 wall) {
    return {std::clamp(at.x, -wall.x, wall.x), std::clamp(at.y, -wall.y, wall.y)};
}

}  // namespace orvanta::scan_window
