#pragma once

#include <string_view>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::fingertip_piano {

/// A tile's kind, as its template says.
enum class E_Block { Black = 0, Red = 1, Star = 2 };

/// The kind of a tile after the first: one in 15 a star, one in 15 red, the rest plain.
inline E_Block DrawKind(RandomSource& random) {
    const int r = random.Range(0, 15);
    return r == 1 ? E_Block::Star : r == 0 ? E_Block::Red : E_Block::Black;
}

/// The notes of a tune, one a tap, in numbered notation: a digit a note. After the last it begins again.
class Melody {
public:
    /// Throws `std::invalid_argument` for anything but digits, or for no digit at all.
    explicit Melody(std::string_view digits) {
        for (const char c : digits) {
            if (c < '0' || c > '9') throw std::invalid_argument("a melody holds only digits");
            yinjieNumList.push_back(c - '0');
        }
        if (yinjieNumList.empty()) throw std::invalid_argument("a melody needs a note");
    }

    /// The digit of the next note; past the last, the tune starts again from its first.
    int Next() {
        if (yinjieIndex >= static_cast<int>(yinjieNumList.size())) yinjieIndex = 0;
        return yinjieNumList[yinjieIndex++];
    }

    int size() const { return static_cast<int>(yinjieNumList.size()); }

private:
    std::vector<int> yinjieNumList;
    int yinjieIndex = 0;
};

/// The run's score and falling speed: a plain tile scores 1, a star 5, and each scoring tap quickens the fall. A red
/// tile tapped, or a plain or a star tile missed, ends it.
struct Run {
    static constexpr float kStartSpeed = 1.5f, kSpeedStep = 0.05f;

    /// World units a second.
    float speed = kStartSpeed;
    int score = 0;
    bool isOver = false;

    /// The points of a tap on a tile of that kind; a red one ends the run.
    int Tap(E_Block kind) {
        if (isOver) return 0;
        if (kind == E_Block::Red) {
            End();
            return 0;
        }
        const int points = kind == E_Block::Star ? 5 : 1;
        score += points;
        speed += kSpeedStep;
        return points;
    }
    /// Whether a tile that leaves the screen untapped ends the run: all but the red ones.
    static bool MissEnds(E_Block kind) { return kind != E_Block::Red; }
    void End() {
        speed = 0;
        isOver = true;
    }
};

}  // namespace orvanta::fingertip_piano
