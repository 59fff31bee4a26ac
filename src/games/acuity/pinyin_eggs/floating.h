#pragma once

#include "games/kit/game.h"

namespace orvanta::pinyin_eggs {

class Shooter;

/// An egg, a shell or a clock that crosses the screen while a level runs.
class Floating : public Component {
public:
    enum class Kind { Egg, Shell, Clock };
    static constexpr float kSpeed = 70;

    Kind kind = Kind::Egg;
    std::string_view pinyin;
    /// 1 to the right, -1 to the left.
    float way = 1;
    Ref<Shooter> shooter;
    /// Its pinyin, which it carries over the other eggs.
    Node letter;

private:
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

/// Sends in the answer's egg and other eggs in turn, and from the second level on shells and clocks too.
/// Each side sends its things along lanes of its own, between those of the other, so that none meets one coming the
/// other way.
class BornPrefabs : public Component {
public:
    Ref<Shooter> shooter;
    /// Where the letters of the eggs go, over all of them.
    Node letters;

    /// Each call adds a stream of shells and one of clocks, for the rest of the game.
    void AddProps();

private:
    void OnFrame() override;
    /// False, and nothing is made, while no lane of either side has room at its entry.
    bool Born(Floating::Kind kind, std::string_view pinyin = {});
    /// The drawn lane of a side, or the next one where its entry is free.
    std::optional<float> LaneFor(float way, int drawn) const;

    static constexpr float kLongestInterval = 5;
    float interval_ = kLongestInterval;
    float sinceShrinking_ = 0, sinceOtherEgg_ = 1.5f, sinceAnswerEgg_ = 0.8f;
    /// Shells and clocks that found no room, to come as soon as there is.
    std::vector<Floating::Kind> waiting_;
};

}  // namespace orvanta::pinyin_eggs
