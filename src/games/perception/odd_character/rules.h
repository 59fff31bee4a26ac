#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::odd_character {

/// A character to find, and the look-alike that every other button shows.
struct Pair {
    std::string_view find, among;
};

/// From a pair that a child tells apart at a glance to pairs that differ in one stroke.
inline constexpr std::array<Pair, 23> kPairs{{
    {"体", "休"}, {"孑", "子"}, {"丨", "1"},  {"甪", "用"}, {"己", "已"}, {"荼", "茶"}, {"汩", "汨"}, {"O", "Q"},
    {"C", "G"},   {"姫", "姬"}, {"夭", "天"}, {"转", "专"}, {"未", "末"}, {"來", "来"}, {"名", "各"}, {"工", "巧"},
    {"壸", "壶"}, {"妺", "妹"}, {"帀", "币"}, {"亳", "毫"}, {"大", "太"}, {"乒", "兵"}, {"羸", "嬴"},
}};

/// How many buttons a pair is shown on, counted from 1: more for the first pairs, then always 25.
constexpr int ButtonsOfPair(int pair) {
    constexpr int kFirst[] = {10, 15, 20, 22, 23, 25};
    return pair <= static_cast<int>(std::size(kFirst)) ? kFirst[pair - 1] : 25;
}

/// Where the game stands: which pair, how many passes through all of them, and the level number, which counts on
/// without end.
struct Progress {
    static constexpr int kFirstSeconds = 60, kSecondsLessPerPass = 10, kFewestSeconds = 10;

    int count = 1;  ///< the pair, from 1 to 23
    int level = 0;  ///< completed passes through all pairs
    int levelNum = 1;

    const Pair& pair() const { return kPairs[count - 1]; }
    int buttons() const { return ButtonsOfPair(count); }
    /// Each pass through the pairs gives ten seconds less, down to ten.
    int seconds() const { return std::max(kFewestSeconds, kFirstSeconds - kSecondsLessPerPass * level); }
    /// Ten points for each level passed.
    int score() const { return levelNum * 10; }

    /// After a right answer.
    void Advance() {
        ++levelNum;
        if (count++ == static_cast<int>(kPairs.size())) {
            count = 1;
            ++level;
        }
    }
};

/// Scatters buttons over the field, none nearer to a rectangle already there than one button's room on both axes.
/// A button that finds no room in its tries is left out.
class Scatter {
public:
    static constexpr float kHalfWidth = 700, kHalfHeight = 380;
    /// Closer than this on both axes, a place is taken.
    static constexpr float kRoom = 100;
    static constexpr int kTries = 100;

    /// Every rectangle of a button counts where it lies by its own anchored position: the button's, and those of its
    /// children, which lie relative to it.
    explicit Scatter(std::vector<Vec2> childPlaces) : childPlaces_(std::move(childPlaces)) {}

    bool Taken(Vec2 at) const {
        return std::ranges::any_of(
            taken_, [at](Vec2 place) { return std::abs(place.x - at.x) < kRoom && std::abs(place.y - at.y) < kRoom; });
    }

    /// A free place, which is then taken, or none.
    std::optional<Vec2> Place(RandomSource& random) {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const Vec2 at{random.Range(-kHalfWidth, kHalfWidth), random.Range(-kHalfHeight, kHalfHeight)};
            if (Taken(at)) continue;
            taken_.push_back(at);
            taken_.insert(taken_.end(), childPlaces_.begin(), childPlaces_.end());
            return at;
        }
        return std::nullopt;
    }

private:
    std::vector<Vec2> childPlaces_;
    std::vector<Vec2> taken_;
};

}  // namespace orvanta::odd_character
