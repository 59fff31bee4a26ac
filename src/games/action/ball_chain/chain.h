#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::ball_chain {

enum class BallChainBallType { Red = 0, Blue = 1, Yellow = 2, Green = 3, Bomb = 4 };
enum class BallChainGameState { Stop = 0, Game = 1, Fail = 2, Succ = 3 };
enum class BallChainMoveState { Forword = 0, Back = 1 };

/// The four colours that the chain and the shooter deal; a bomb is none of them.
inline constexpr int kColours = 4;
inline constexpr int kMaxLevel = 15;
/// World units between two points of a path, which is one ball's diameter.
inline constexpr float kBallDiameter = 0.64f;
/// A shot ball hits a chain ball whose middle lies this near.
inline constexpr float kHitRadius = 0.6f;
/// Progress units per second: the usual speed, and that of the first second of a level.
inline constexpr float kMoveSpeed = 2, kFastSpeed = 12;
inline constexpr float kFastSeconds = 1;
/// A path is long enough for the chain to roll this long before it reaches the end, so that a child has the time
/// to aim and shoot a few balls.
inline constexpr float kLeastRollSeconds = 10;
/// The progress that the chain's head makes in so many seconds from the start of a level.
inline constexpr float RolledIn(float seconds) {
    return kFastSpeed * std::min(seconds, kFastSeconds) + kMoveSpeed * std::max(seconds - kFastSeconds, 0.f);
}
/// Progress units per second of a segment rolling back to close a gap, and of the chain driven back.
inline constexpr float kFallbackSpeed = 15, kBackSpeed = 16;
/// World units per second of a shot ball, and the box beyond which it is gone.
inline constexpr float kShotSpeed = 10, kShotBoundX = 10, kShotBoundY = 6;

/// Balls in a level: 50 on the first, ten more on each further one.
inline int SpawnBallCount(int levelIndex) { return levelIndex * 10 + 50; }

/// One level's path: the polyline from the start hole (the first point) to the end (the last).
struct BallChainMapConfig {
    std::vector<Vec2> pathPointList;
    /// The progress at which the chain has reached the end.
    float EndPoint = 0;

    void InitMapConfig() { EndPoint = static_cast<float>(pathPointList.size()) - 2; }
    /// Between point floor(progress) and the next, linearly; beyond the last interval, at its end.
    Vec2 GetPosition(float progress) const;
};

/// Idle objects handed out last in, first out, made three at a time whenever none is left.
template <typename T>
class BallChainObjectPool {
public:
    BallChainObjectPool() = default;
    BallChainObjectPool(std::function<T()> factory, int count) : func(std::move(factory)) { InstanceObject(count); }

    /// Free for the owner: the chain counts in it the balls fed into the level.
    int counter = 0;
    std::vector<T> pool;
    std::function<T()> func;

    T GetObject() {
        if (pool.empty()) InstanceObject(3);
        T object = std::move(pool.back());
        pool.pop_back();
        return object;
    }
    void AddObject(T object) { pool.push_back(std::move(object)); }
    void InstanceObject(int count) {
        for (int i = 0; i < count; ++i) pool.push_back(func());
    }
    const std::vector<T>& ClearPool() const { return pool; }
};

/// The colours that come next: the chain's in runs of one or two, the shooter's one at a time.
struct BallChainGameStrategy {
    /// Balls left in the current run, and its colour.
    int typeNumber = 0, ballType = 0;
    static constexpr int BombDestroyCount = 5;

    BallChainBallType SpawnBallStrategy(RandomSource& random);
    static BallChainBallType SpawnShootBallStrategy(RandomSource& random) {
        return static_cast<BallChainBallType>(random.Range(0, kColours));
    }
};

/// A ball of the chain; its neighbours and its target are indices into the chain's balls, -1 for none.
struct BallChainBall {
    static constexpr int kNone = -1;

    /// Point intervals along the path; a ball below 0 keeps its last place.
    float progress = 0;
    bool DeleteFlag = false;
    /// The ball that this segment head rolls back to.
    int FallbackTarget = kNone;
    BallChainBallType ballChainBallType = BallChainBallType::Red;
    /// Towards the end, and towards the start hole.
    int Next = kNone, Pre = kNone;
    /// Out of the pool, in the chain.
    bool active = false;
    /// Where it was last drawn; a new ball waits far off until its first frame.
    Vec2 position{100, 100};
};

/// A ball in flight from the shooter.
struct BallChainShootBall {
    BallChainBallType ballChainBallType = BallChainBallType::Red;
    Vec2 position{};
    /// Its up direction, of length 1.
    Vec2 up{0, 1};
    /// Free for the one who fires it, to know it again.
    int mark = 0;

    void Move(float seconds) { position += up * seconds * kShotSpeed; }
    bool IsOutOfBounds() const {
        return position.x > kShotBoundX || position.x < -kShotBoundX || position.y > kShotBoundY ||
               position.y < -kShotBoundY;
    }
    bool IsCross(Vec2 target, float dis) const { return glm::distance(position, target) <= dis; }
};

/// The chain of one level as a plain value: the balls as doubly linked segments along the path, the shots in flight,
/// and one frame of the rules at a time. A copy runs on alone, so a player can try a shot out on it.
class BallChain {
public:
    /// What one frame did, for the screen to show and sound.
    struct Events {
        int removals = 0, inserts = 0, bombs = 0;
        /// Where balls vanished.
        std::vector<Vec2> removedAt;
        /// The balls that shots laid into the chain, with the shots' marks.
        std::vector<std::pair<int, int>> laidIn;
        bool won = false, failed = false;
    };

    BallChain();
    BallChain(const BallChain& other);
    BallChain& operator=(const BallChain&) = delete;

    BallChainMapConfig ballChainMapConfig;
    std::vector<BallChainBall> balls;
    BallChainObjectPool<int> ballPool;
    /// The head of each segment, from the one at the start hole to the one nearest the end.
    std::vector<int> ballSegmentList;
    /// New balls whose runs the next match search tests.
    std::vector<int> searchDestroyList;
    /// Segment heads rolling back to their targets.
    std::vector<int> fallbackList;
    std::vector<BallChainShootBall> shootBallList;
    bool isBomb = false;
    float moveSpeed = kMoveSpeed;
    BallChainGameState ballChainGameState = BallChainGameState::Stop;
    BallChainMoveState ballChainMoveState = BallChainMoveState::Forword;
    BallChainGameStrategy strategy;
    RandomSource random;
    /// The balls to feed this level.
    int total = 0;

    /// Empties the path and every list, makes a pool of ten and sets the game going on this path.
    void StartLevel(BallChainMapConfig map, int levelIndex);
    /// One frame: the chain's step, insertion, matching, fall-back and joining, then the balls' places and the shots'.
    Events Step(float seconds);
    void Shoot(BallChainBallType type, Vec2 from, Vec2 up, int mark = 0) {
        shootBallList.push_back({type, from, Normalized(up), mark});
    }

    BallChainBall& ball(int index) { return balls[static_cast<size_t>(index)]; }
    const BallChainBall& ball(int index) const { return balls[static_cast<size_t>(index)]; }
    int Tail(int index) const;
    int Head(int index) const;
    /// The ball, then its like neighbours towards the start, then those towards the end: links only.
    int SameColorCount(int index, std::vector<int>& list) const;
    bool IsArriveFailHole(int index) const { return ball(index).progress >= ballChainMapConfig.EndPoint; }
    bool IsExitStartHole(int index) const { return ball(index).progress >= 1; }
    /// Each ball after this one stands exactly one after its predecessor.
    void UpdateBallProgress(int index);
    int activeBalls() const;

    // The steps of a frame, in their order.
    void FirstSegmentMove(float seconds, Events& events);
    void CheckGameFail(Events& events);
    void SegmentBack(float seconds);
    void ShootBallInsert(Events& events);
    void SearchDestroy(Events& events);
    void CheckFallbackBall(float seconds);
    void BallSegmentConnect();

private:
    int NewBall(BallChainBallType type);
    void Recovery(int index);
    void BindPool();
};

}  // namespace orvanta::ball_chain
