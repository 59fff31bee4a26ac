/*
 * Runs a marble-chain level as plain data: balls roll along a path, shots are laid in, like runs
 * vanish and the gaps close. Balls are named by index into one vector, since that vector may grow
 * and move them; links join them into segments, and ballSegmentList holds the heads in path order.
 * Step drives it all, and its passes talk through shared lists: insertion fills searchDestroyList,
 * the search fills fallbackList, and a finished roll-back fills searchDestroyList again for the
 * next frame. StartLevel must come first, as Step does nothing outside the Game state.
 */
#include "chain.h"

#include <algorithm>

namespace orvanta::ball_chain {
namespace {

constexpr int kNone = BallChainBall::kNone;
constexpr int kFirstPool = 10;

}  // namespace

Vec2 BallChainMapConfig::GetPosition(float progress) const {
    if (pathPointList.empty()) return {};
    if (pathPointList.size() == 1) return pathPointList.front();
    // Clamped, so that a ball pushed beyond the end (two shots in one frame near it) stays at the last point.
    const int last = static_cast<int>(pathPointList.size()) - 2;
    // With 5 points last is 3, so progress 4.6 gives i = 3 and t = 1, the final point; a progress
    // below 0 gives the first point.
    const int i = std::clamp(FloorToInt(progress), 0, last);
    const float t = Clamp01(progress - static_cast<float>(i));
    return Lerp(pathPointList[static_cast<size_t>(i)], pathPointList[static_cast<size_t>(i) + 1], t);
}

BallChainBallType BallChainGameStrategy::SpawnBallStrategy(RandomSource& random) {
    // The colour is drawn afresh for each run, so two neighbouring runs can match and stand as
    // three or four alike.
    if (typeNumber < 1) {
        typeNumber = random.Range(1, 3);
        ballType = random.Range(0, kColours);
    }
    --typeNumber;
    return static_cast<BallChainBallType>(ballType);
}

BallChain::BallChain() { BindPool(); }

// Written out because the pool's factory captures this. A new field must be added to this list
// too, or copies will start with its default.
BallChain::BallChain(const BallChain& other)
    : ballChainMapConfig(other.ballChainMapConfig),
      balls(other.balls),
      ballPool(other.ballPool),
      ballSegmentList(other.ballSegmentList),
      searchDestroyList(other.searchDestroyList),
      fallbackList(other.fallbackList),
      shootBallList(other.shootBallList),
      isBomb(other.isBomb),
      moveSpeed(other.moveSpeed),
      ballChainGameState(other.ballChainGameState),
      ballChainMoveState(other.ballChainMoveState),
      strategy(other.strategy),
      random(other.random),
      total(other.total) {
    // Replaces the copied factory, which would still add balls to the other chain.
    BindPool();
}

void BallChain::BindPool() {
    // The pool makes balls of this chain, also in a copy.
    ballPool.func = [this] {
        // This may move the whole vector, so a BallChainBall reference taken before GetObject must
        // not be used after it.
        balls.emplace_back();
        return static_cast<int>(balls.size()) - 1;
    };
}

void BallChain::StartLevel(BallChainMapConfig map, int levelIndex) {
    balls.clear();
    // A fresh pool also sets the fed count back to 0. It has no factory, so BindPool has to run
    // before InstanceObject.
    ballPool = BallChainObjectPool<int>();
    BindPool();
    ballPool.InstanceObject(kFirstPool);
    ballSegmentList.clear();
    // Nothing of the last level's balls may be left pointed at.
    searchDestroyList.clear();
    fallbackList.clear();
    shootBallList.clear();
    isBomb = false;
    ballChainGameState = BallChainGameState::Game;
    ballChainMoveState = BallChainMoveState::Forword;
    ballChainMapConfig = std::move(map);
    ballChainMapConfig.InitMapConfig();
    total = SpawnBallCount(levelIndex);
}

int BallChain::NewBall(BallChainBallType type) {
    const int index = ballPool.GetObject();
    BallChainBall& made = ball(index);
    made.ballChainBallType = type;
    // Far from the path, so no shot can hit the ball before Step has given it a place.
    made.position = {100, 100};
    made.active = true;
    made.progress = 0;
    made.DeleteFlag = false;
    made.Next = made.Pre = kNone;
    return index;
}

// Clears only this ball's own links. The caller must first read the neighbours it still needs, and
// must itself mend their links and ballSegmentList. The slot stays in balls, so other indices
// remain valid.
void BallChain::Recovery(int index) {
    BallChainBall& gone = ball(index);
    gone.active = false;
    gone.Next = gone.Pre = kNone;
    ballPool.AddObject(index);
}

int BallChain::Tail(int index) const {
    while (ball(index).Next != kNone) index = ball(index).Next;
    return index;
}

int BallChain::Head(int index) const {
    while (ball(index).Pre != kNone) index = ball(index).Pre;
    return index;
}

// The walk ends at the segment's ends, so a like ball across an open gap does not count until
// BallSegmentConnect has linked it.
int BallChain::SameColorCount(int index, std::vector<int>& list) const {
    const BallChainBallType type = ball(index).ballChainBallType;
    list = {index};
    for (int b = ball(index).Pre; b != kNone && ball(b).ballChainBallType == type; b = ball(b).Pre) list.push_back(b);
    for (int b = ball(index).Next; b != kNone && ball(b).ballChainBallType == type; b = ball(b).Next) list.push_back(b);
    return static_cast<int>(list.size());
}

// Takes this ball's progress as given: from 4.3 the next ones get 5.3, 6.3 and so on, which closes
// gaps as well as overlaps.
void BallChain::UpdateBallProgress(int index) {
    for (int b = index; ball(b).Next != kNone; b = ball(b).Next) ball(ball(b).Next).progress = ball(b).progress + 1;
}

int BallChain::activeBalls() const { return static_cast<int>(std::ranges::count_if(balls, &BallChainBall::active)); }

BallChain::Events BallChain::Step(float seconds) {
    Events events;
    if (ballChainGameState != BallChainGameState::Game) return events;
    // While driven back the chain is neither fed nor tested for a win or a loss, yet shots still
    // land and runs still vanish.
    if (ballChainMoveState == BallChainMoveState::Back) {
        SegmentBack(seconds);
    } else {
        FirstSegmentMove(seconds, events);
        if (ballChainGameState != BallChainGameState::Game) return events;
        CheckGameFail(events);
        if (ballChainGameState != BallChainGameState::Game) return events;
    }
    // Balls and shots both stand where the last frame left them, so the hit test compares places
    // of the same moment. Joining comes after the fall-back, so that a head which has just arrived
    // is linked before the next frame counts its run.
    ShootBallInsert(events);
    SearchDestroy(events);
    CheckFallbackBall(seconds);
    BallSegmentConnect();

    // The balls take their places, then the shots fly on.
    for (BallChainBall& each : balls)
        if (each.active && each.progress >= 0) each.position = ballChainMapConfig.GetPosition(each.progress);
    // Backwards, so that erasing a shot does not shift those still to be visited.
    for (int i = static_cast<int>(shootBallList.size()) - 1; i >= 0; --i) {
        BallChainShootBall& shot = shootBallList[static_cast<size_t>(i)];
        shot.Move(seconds);
        if (shot.IsOutOfBounds()) shootBallList.erase(shootBallList.begin() + i);
    }
    return events;
}

void BallChain::FirstSegmentMove(float seconds, Events& events) {
    if (ballSegmentList.empty()) {
        // An empty chain is won only once the whole level has been fed; until then a new ball
        // starts at progress 0 and moves from the next frame.
        if (ballPool.counter < total) {
            ++ballPool.counter;
            ballSegmentList.push_back(NewBall(strategy.SpawnBallStrategy(random)));
        } else {
            ballChainGameState = BallChainGameState::Succ;
            events.won = true;
        }
        return;
    }
    int head = ballSegmentList.front();
    // The fed ball starts at 0, so the head must have reached 1 to leave it a full place.
    if (ballPool.counter < total && ball(head).progress >= 1) {
        ++ballPool.counter;
        const int fed = NewBall(strategy.SpawnBallStrategy(random));
        ball(fed).Next = head;
        ball(head).Pre = fed;
        ballSegmentList.front() = head = fed;
    }
    // Only the first segment drives itself. Those ahead stand still until it reaches them, unless
    // they are rolling back.
    ball(head).progress += seconds * moveSpeed;
    // Pushes, never pulls: a gap inside a segment stays until something re-spaces it.
    for (int b = head; ball(b).Next != kNone; b = ball(b).Next) {
        BallChainBall& next = ball(ball(b).Next);
        next.progress = std::max(next.progress, ball(b).progress + 1);
    }
}

void BallChain::CheckGameFail(Events& events) {
    // The tail of the last segment is the ball furthest along. With 20 points EndPoint is 18, one
    // interval before the last point.
    if (ballSegmentList.empty() || !IsArriveFailHole(Tail(ballSegmentList.back()))) return;
    ballChainGameState = BallChainGameState::Fail;
    events.failed = true;
}

// The mirror of FirstSegmentMove: the tail of the last segment leads, and each ball pushes the one
// behind it down to at least one place less. A segment met on the way is linked by
// BallSegmentConnect and goes along from the next frame.
void BallChain::SegmentBack(float seconds) {
    if (ballSegmentList.empty()) return;
    const int tail = Tail(ballSegmentList.back());
    ball(tail).progress -= seconds * kBackSpeed;
    int below = kNone;
    for (int b = tail; ball(b).Pre != kNone; b = ball(b).Pre) {
        BallChainBall& pre = ball(ball(b).Pre);
        pre.progress = std::min(pre.progress, ball(b).progress - 1);
        // The first ball below 0 seen from the tail; those behind it are lower still. Places 2.5,
        // 1.5, 0.5, -0.5 make the last one below and the ball at 0.5 the new head. The tail itself
        // is never taken, so there is always a head left.
        if (below == kNone && pre.progress < 0) below = ball(b).Pre;
    }
    if (below == kNone) return;
    // Back into the start hole, to be fed again.
    const int after = ball(below).Next;
    ballSegmentList.back() = after;
    ball(after).Pre = kNone;
    for (int b = below; b != kNone;) {
        const int pre = ball(b).Pre;
        // Lowers the fed count so that FirstSegmentMove deals a replacement, whose colour is drawn
        // anew.
        --ballPool.counter;
        Recovery(b);
        b = pre;
    }
}

void BallChain::ShootBallInsert(Events& events) {
    for (int s = static_cast<int>(shootBallList.size()) - 1; s >= 0; --s) {
        const BallChainShootBall shot = shootBallList[static_cast<size_t>(s)];
        int hit = kNone, segment = kNone;
        // Takes the first ball within reach, searching from the segment nearest the end and from
        // head to tail in each; it need not be the closest.
        for (int seg = static_cast<int>(ballSegmentList.size()) - 1; seg >= 0 && hit == kNone; --seg)
            for (int b = ballSegmentList[static_cast<size_t>(seg)]; b != kNone; b = ball(b).Next)
                if (shot.IsCross(ball(b).position, kHitRadius)) {
                    hit = b;
                    segment = seg;
                    break;
                }
        if (hit == kNone) continue;

        if (shot.ballChainBallType == BallChainBallType::Bomb) {
            ball(hit).DeleteFlag = true;
            int before = hit, after = hit;
            // 5 / 2 is 2, so the ball hit and up to two on each side are flagged, fewer at a
            // segment's end. SearchDestroy takes them out.
            for (int i = 0; i < BallChainGameStrategy::BombDestroyCount / 2; ++i) {
                if (before != kNone) before = ball(before).Pre;
                if (after != kNone) after = ball(after).Next;
                if (before != kNone) ball(before).DeleteFlag = true;
                if (after != kNone) ball(after).DeleteFlag = true;
            }
            isBomb = true;
            ++events.bombs;
        } else {
            // The new ball always goes on the end side of the one hit. Hit at 4 with a neighbour
            // at 5, it gets 5 and the neighbour moves to 6.
            const int added = NewBall(shot.ballChainBallType);
            const int next = ball(hit).Next;
            ball(added).Pre = hit;
            ball(added).Next = next;
            if (next != kNone) ball(next).Pre = added;
            ball(hit).Next = added;
            ball(added).progress = ball(hit).progress + 1;
            searchDestroyList.push_back(added);
            events.laidIn.emplace_back(shot.mark, added);
        }
        shootBallList.erase(shootBallList.begin() + s);
        // Spaces the whole segment from its head, so gaps inside it close here too.
        UpdateBallProgress(ballSegmentList[static_cast<size_t>(segment)]);
    }
}

void BallChain::SearchDestroy(Events& events) {
    bool removed = false;
    std::vector<int> run;
    for (int i = static_cast<int>(searchDestroyList.size()) - 1; i >= 0; --i) {
        const int b = searchDestroyList[static_cast<size_t>(i)];
        // Driven back into the start hole since it was listed.
        if (!ball(b).active) continue;
        if (SameColorCount(b, run) >= 3) {
            // Only flagged for now: the links stay whole, so another listed ball still counts its
            // full run.
            for (int each : run) ball(each).DeleteFlag = true;
            ++events.removals;
            removed = true;
        } else {
            // Also counts a rolled-back head whose joined run is shorter than three.
            ++events.inserts;
        }
    }
    searchDestroyList.clear();
    if (!removed && !isBomb) return;
    isBomb = false;

    // From the last segment down, so that putting several parts in place of one leaves the indices
    // still to come unchanged.
    for (int seg = static_cast<int>(ballSegmentList.size()) - 1; seg >= 0; --seg) {
        const int h = ballSegmentList[static_cast<size_t>(seg)], t = Tail(h);
        bool headGone = false, tailGone = false, any = false;
        // The heads of the parts that stay, in order; more than two where two runs went in one sweep.
        std::vector<int> parts;
        bool inPart = false;
        for (int b = h; b != kNone;) {
            const int next = ball(b).Next;
            if (!ball(b).DeleteFlag) {
                if (!inPart) parts.push_back(b);
                inPart = true;
                b = next;
                continue;
            }
            inPart = false;
            any = true;
            // Cutting both sides turns what is left into lists of their own, each with a proper
            // head and tail.
            if (ball(b).Pre != kNone) ball(ball(b).Pre).Next = kNone;
            if (next != kNone) ball(next).Pre = kNone;
            headGone |= b == h;
            tailGone |= b == t;
            events.removedAt.push_back(ball(b).position);
            // The fed count stays as it is, unlike in SegmentBack, so removed balls are not dealt
            // again.
            Recovery(b);
            b = next;
        }
        if (!any) continue;

        const auto at = ballSegmentList.begin() + seg;
        ballSegmentList.erase(at);
        ballSegmentList.insert(ballSegmentList.begin() + seg, parts.begin(), parts.end());
        const int before = seg > 0 ? Tail(ballSegmentList[static_cast<size_t>(seg) - 1]) : kNone;
        // If segment 1 leaves three parts they take 1 to 3 and the next segment is at 4; if it
        // leaves none, the next one has moved to 1 itself.
        const size_t afterIndex = static_cast<size_t>(seg) + parts.size();
        const int after = afterIndex < ballSegmentList.size() ? ballSegmentList[afterIndex] : kNone;

        // Each gap: the ball before it and the ball after it; like colours roll the part ahead back.
        std::vector<std::pair<int, int>> gaps;
        if (parts.empty()) {
            gaps.emplace_back(before, after);
        } else {
            if (headGone) gaps.emplace_back(before, parts.front());
            // Red red blue blue blue red leaves two parts with red on both sides of the gap; the
            // last red rolls back, and the three reds go in a later search.
            for (size_t p = 0; p + 1 < parts.size(); ++p) gaps.emplace_back(Tail(parts[p]), parts[p + 1]);
            if (tailGone) gaps.emplace_back(Tail(parts.back()), after);
        }
        for (const auto& [b, a] : gaps) {
            // With unlike colours, or nothing on one side, the part ahead waits to be pushed.
            if (a == kNone || b == kNone || ball(a).ballChainBallType != ball(b).ballChainBallType) continue;
            ball(a).FallbackTarget = b;
            fallbackList.push_back(a);
        }
    }
}

void BallChain::CheckFallbackBall(float seconds) {
    for (int i = static_cast<int>(fallbackList.size()) - 1; i >= 0; --i) {
        const int a = fallbackList[static_cast<size_t>(i)];
        const int target = ball(a).FallbackTarget;
        // Either ball may have been removed since the roll-back began, which ends it.
        if (!ball(a).active || target == kNone || !ball(target).active) {
            fallbackList.erase(fallbackList.begin() + i);
            continue;
        }
        ball(a).progress -= seconds * kFallbackSpeed;
        UpdateBallProgress(a);
        // Target at 6, head at 7.7: a step of 0.1 s brings it to 6.2, past its place at 7. It is
        // listed for the next search, and BallSegmentConnect sets it to 7.
        if (ball(a).progress <= ball(target).progress + 1) {
            searchDestroyList.push_back(a);
            fallbackList.erase(fallbackList.begin() + i);
        }
    }
}

void BallChain::BallSegmentConnect() {
    // From the end backwards, so that a later join re-spaces through everything already linked
    // ahead of it.
    for (int i = static_cast<int>(ballSegmentList.size()) - 1; i >= 1; --i) {
        const int h = ballSegmentList[static_cast<size_t>(i)];
        const int t = Tail(ballSegmentList[static_cast<size_t>(i) - 1]);
        // A tail at 5 leaves a head at 6.5 alone, but a head at 5.8 is set to 6 and linked.
        // Joining by itself asks for no match search.
        if (ball(t).progress < ball(h).progress - 1) continue;
        ball(h).progress = ball(t).progress + 1;
        UpdateBallProgress(h);
        ball(t).Next = h;
        ball(h).Pre = t;
        ballSegmentList.erase(ballSegmentList.begin() + i);
    }
}

}  // namespace orvanta::ball_chain
