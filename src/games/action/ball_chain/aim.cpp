#include "aim.h"

#include <algorithm>

namespace orvanta::ball_chain {
namespace {

/// Frames of the try-out, and the candidates tried at most.
constexpr float kFrame = 1.f / 60;
constexpr int kMaxFrames = 90, kMaxTries = 30, kMissDirections = 16;

enum class Outcome { Bad, Missed, Beside, Removes };

/// Fires on a copy and watches the shot until it has hit or gone; what else happens meanwhile is not its doing.
Outcome TryShot(const BallChain& chain, Vec2 shooter, BallChainBallType loaded, Vec2 at) {
    constexpr int kTried = -1;
    BallChain trial(chain);
    trial.Shoot(loaded, shooter, at - shooter, kTried);
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        const BallChain::Events events = trial.Step(kFrame);
        if (events.failed) return Outcome::Bad;
        for (const auto& [mark, ball] : events.laidIn) {
            if (mark != kTried) continue;
            if (!trial.ball(ball).active) return Outcome::Removes;
            // Beside its own colour it makes a pair.
            std::vector<int> run;
            return trial.SameColorCount(ball, run) >= 2 ? Outcome::Beside : Outcome::Bad;
        }
        if (std::ranges::none_of(trial.shootBallList, [](const auto& shot) { return shot.mark == kTried; }))
            return Outcome::Missed;
    }
    return Outcome::Bad;
}

/// Where a chain ball will be when a shot from `shooter` reaches it: only the rearmost segment moves on.
Vec2 Lead(const BallChain& chain, int index, bool rear, Vec2 shooter) {
    const BallChainBall& ball = chain.ball(index);
    if (!rear) return ball.position;
    const float flight = glm::distance(shooter, ball.position) / kShotSpeed;
    return chain.ballChainMapConfig.GetPosition(ball.progress + chain.moveSpeed * (flight + kFrame));
}

}  // namespace

std::optional<Vec2> BestAim(const BallChain& chain, Vec2 shooter, BallChainBallType loaded) {
    struct Candidate {
        Vec2 at;
        int rank;
    };
    std::vector<Candidate> candidates;
    std::vector<int> run;
    for (int seg = 0; seg < std::ssize(chain.ballSegmentList); ++seg)
        for (int b = chain.ballSegmentList[static_cast<size_t>(seg)]; b != BallChainBall::kNone;
             b = chain.ball(b).Next) {
            const BallChainBall& ball = chain.ball(b);
            if (ball.progress < 0) continue;
            // A shot goes in after the ball that it hits: beside its own colour, or in front of it.
            const int like = ball.ballChainBallType == loaded ? b
                             : ball.Next != BallChainBall::kNone && chain.ball(ball.Next).ballChainBallType == loaded
                                 ? ball.Next
                                 : BallChainBall::kNone;
            if (like == BallChainBall::kNone) continue;
            // Runs of two first, and the balls nearest the end before those behind them.
            const int rank = chain.SameColorCount(like, run) * 1000 + static_cast<int>(ball.progress);
            candidates.push_back({Lead(chain, b, seg == 0, shooter), rank});
        }
    std::ranges::sort(candidates, std::greater{}, &Candidate::rank);
    if (candidates.size() > kMaxTries) candidates.resize(kMaxTries);

    std::optional<Vec2> beside, missed;

    for (const Candidate& candidate : candidates) {
        const Outcome outcome = TryShot(chain, shooter, loaded, candidate.at);
        if (outcome == Outcome::Removes) return candidate.at;
        if (outcome == Outcome::Beside && !beside) beside = candidate.at;
    }
    if (beside) return beside;
    for (int i = 0; i < kMissDirections && !missed; ++i) {
        const Vec2 at = shooter + Heading(360.f * i / kMissDirections + 11.25f) * 3.f;
        if (TryShot(chain, shooter, loaded, at) == Outcome::Missed) missed = at;
    }
    return missed;
}

}  // namespace orvanta::ball_chain
