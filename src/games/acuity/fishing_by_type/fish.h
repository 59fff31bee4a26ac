#pragma once

#include "games/kit/game.h"

namespace orvanta::fishing_by_type {

struct FishType {
    const char* sprite;
    /// Shown in the tally only.
    int points;
};
inline constexpr FishType kFishTypes[] = {
    {"emoji/fish", 5}, {"emoji/tropical-fish", 10}, {"emoji/blowfish", 20}, {"emoji/squid", 50}, {"emoji/shark", 100}};

/// Swims across the sea, and is gone on the far side.
class Fish : public Component {
public:
    /// A fish of any type, from either side.
    static void Build(Node node);

    int fishType = 0;
    /// Units a second; positive is to the right.
    float moveSpeed = 0;

    void HangOn(Node hook);

private:
    void OnFrame() override;
};

}  // namespace orvanta::fishing_by_type
