/*
 * Keeps a running score: with a zero floor, a loss of 5 from 3 leaves 0, not -2, and the frame
 * shows that result.
 */
#include "games/kit/score.h"

#include <algorithm>

#include "games/kit/play.h"

namespace orvanta::kit {

void Score::Add(int points) {
    points_ += points;
    if (floor_ == Floor::Zero) points_ = std::max(points_, 0);
    Show();
}

void Score::Show() const { PlayHost::Current().Show(Slot::Score, std::to_string(points_), {}); }

}  // namespace orvanta::kit
