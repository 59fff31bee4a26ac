#include "games/kit/score.h"

#include <algorithm>

#include "mainscene/frame/frame_actions.h"

namespace orvanta::kit {

void Score::Add(int points) {
    points_ += points;
    if (floor_ == Floor::Zero) points_ = std::max(points_, 0);
    Show();
}

void Score::Show() const { FrameActions::SetScoreText(points_); }

}  // namespace orvanta::kit
