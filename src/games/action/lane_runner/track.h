#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::lane_runner {

/// An axis-aligned box in track space: x across the lanes, y up, z along the track.
struct Box {
    Vec3 lo, hi;

    bool Overlaps(const Box& other) const {
        return lo.x < other.hi.x && other.lo.x < hi.x && lo.y < other.hi.y && other.lo.y < hi.y && lo.z < other.hi.z &&
               other.lo.z < hi.z;
    }
    /// The distance from a point to the box, 0 inside it.
    float DistanceTo(Vec3 p) const;
};

/// The four kinds of obstacle; the barrier across all lanes comes low, to jump, and high, to slide under.
enum class ObstacleKind { Barrier, HighBar, Barricade, Patrol, Missile };

bool AcrossAllLanes(ObstacleKind kind);
/// The obstacle's box about its place on the ground.
Box ShapeOf(ObstacleKind kind);

/// What a run can carry: the four power-ups.
enum class PowerUp { None = 0, Magnet = 1, Multiplier = 2, Invincibility = 3, ExtraLife = 4, Count = 5 };

struct PowerUpInfo {
    PowerUp type;
    const char* name;
    int price, premiumCost;
    float duration;
    /// The track may place it.
    bool canBeSpawned = true;
};
/// Magnet, x2, invincibility and the extra life, in the order of their types.
const std::array<PowerUpInfo, 4>& PowerUps();
const PowerUpInfo& InfoOf(PowerUp type);

/// A kind of track piece: straight, with the fractions of its length at which obstacles stand and the kinds that may.
struct SegmentKind {
    std::string name;
    float length;
    std::vector<float> obstaclePositions;
    std::vector<ObstacleKind> possibleObstacles;
};

/// A stretch of the theme, of `length` track units, laid from its own kinds of piece.
struct ThemeZone {
    int length;
    std::vector<int> kinds;
};

/// A theme: its pieces and zones.
struct Theme {
    std::string name;
    int cost = 0, diamondCost = 0;
    std::vector<SegmentKind> kinds;
    std::vector<ThemeZone> zones;
};

/// A laid piece of track, from `startZ` to `startZ + length`.
struct Segment {
    int id, kind;
    float startZ, length;
    bool mirrored = false;
    float endZ() const { return startZ + length; }
};

struct Obstacle {
    int id, segment;
    ObstacleKind kind;
    /// Its place on the ground; a patrol moves x, a missile z.
    float x, z;
    bool colliderOn = true, impacted = false;
    // A patrol: its rest at the right lane, its speed and where it is in its sweep.
    float restX = 0, maxSpeed = 0, sweep = 0;
    bool moving = true;
    // A missile: it flies at the runner once its piece is the next one ahead.
    bool flying = false;

    Box box() const;
};

enum class PickupKind { Coin, Diamond, PowerUp };

struct Pickup {
    int id, segment;
    PickupKind kind;
    PowerUp powerUp = PowerUp::None;
    Vec3 at;
    /// Pulled by the magnet towards the runner.
    bool pulled = false;

    Box box() const { return {at + Vec3{-0.25f, 0.25f, -0.25f}, at + Vec3{0.25f, 0.75f, 0.25f}}; }
};

struct ActivePowerUp {
    PowerUp type;
    float duration, sinceStart = 0;
    bool active = true;
};

/// What happened in a tick, for the screen's sounds and pictures.
enum class RunEvent { Coin, Diamond, PowerUp, Hit, Death, Jump, Slide, Started, Restarted, CoinsForLife };

/// The track and the runner of one run, as values: the pieces laid ahead, their obstacles and pickups, the runner's
/// lane, jump and slide, lives, power-ups, speed, multiplier, score and countdown. A seed gives the same run for the
/// same input.
class Run {
public:
    static constexpr float kMinSpeed = 5, kMaxSpeed = 10, kAcceleration = 0.2f;
    static constexpr int kSpeedStep = 4;
    static constexpr float kLaneOffset = 1;
    static constexpr float kCountdownLength = 5, kCountdownSpeed = 1.5f;
    static constexpr float kStartingSegmentDistance = 2;
    static constexpr int kStartingSafeSegments = 2, kDesiredSegmentCount = 10;
    static constexpr float kSegmentRemovalDistance = -30, kFloatingOriginThreshold = 10000;
    static constexpr float kCoinSpacing = 1.5f, kLaneTestRadius = 0.4f;
    // The runner.
    static constexpr float kStartingZ = 2;
    /// The default of 1 would also cap the rise of a jump, which then stays under a third of its height.
    static constexpr float kLaneChangeSpeed = 12;
    static constexpr int kMaxLife = 3;
    static constexpr float kJumpLength = 3, kJumpHeight = 1.2f, kSlideLength = 3;
    static constexpr float kGroundingSpeed = 80;
    static constexpr float kInvincibleAfterHit = 2, kInvincibleAfterSecondWind = 2;
    /// The hit animation: the track stands still until it ends.
    static constexpr float kHitSeconds = 0.7f;
    static constexpr Vec3 kColliderSize{0.5f, 1.2f, 0.3f};
    static constexpr float kMagnetSpeed = 10;
    static constexpr Vec3 kMagnetHalfExtents{20, 1, 1};
    static constexpr int kMagnetMaxColliders = 20;
    static constexpr float kMissileSpeed = 5, kPatrolMinTime = 2, kPatrolMaxTime = 5;
    static constexpr int kExtraLifeCoins = 10;

    Run(const Theme& theme, uint32_t seed);
    /// The seed of the next run's track; below 0 the run keeps the seed that it was made with.
    int trackSeed = -1;
    /// Lives at the start of a run.
    int maxLife = kMaxLife;

    /// Prepares a run; after a second wind (`rerun`) it keeps the pieces, the distance, the score and the coins.
    /// Either way the countdown starts again.
    void Begin(bool rerun);
    void Tick(float dt);

    // Swipes.
    void Jump();
    void Slide();
    void ChangeLane(int direction);
    void StopSliding();
    /// A power-up picked up, or taken from the inventory.
    void UsePowerUp(PowerUp type);
    /// Uses the power-up carried into the run, when it can be used.
    void UseInventory();
    bool CanBeUsed(PowerUp type) const;
    /// Ends every active power-up.
    void CleanPowerUps();

    /// Takes the events of the ticks since the last call.
    std::vector<RunEvent> TakeEvents() { return std::exchange(events_, {}); }
    /// A power-up's sound: the last active one in the list is heard.
    std::function<void(PowerUp)> onPowerUpStarted, onPowerUpEnded;

    // The track.
    const std::vector<Segment>& segments() const { return segments_; }
    const std::vector<Segment>& pastSegments() const { return pastSegments_; }
    const std::vector<Obstacle>& obstacles() const { return obstacles_; }
    std::vector<Obstacle>& obstacles() { return obstacles_; }
    const std::vector<Pickup>& pickups() const { return pickups_; }
    std::vector<Pickup>& pickups() { return pickups_; }
    const Theme& theme() const { return theme_; }
    float timeToStart() const { return timeToStart_; }
    float speed() const { return speed_; }
    float speedRatio() const { return (speed_ - kMinSpeed) / (kMaxSpeed - kMinSpeed); }
    int multiplier() const { return multiplier_; }
    int score() const { return score_; }
    float worldDistance() const { return totalWorldDistance_; }
    float currentSegmentDistance() const { return currentSegmentDistance_; }
    bool isMoving() const { return moving_; }
    bool isRerun() const { return rerun_; }
    void SetRerun(bool rerun) { rerun_ = rerun; }
    int currentZone() const { return currentZone_; }
    /// Distance moved since the world was last shifted back to the origin, for the clouds.
    float runnerZ() const { return runnerZ_; }
    /// Added up by every shift of the world back to the origin.
    float originShift() const { return originShift_; }
    void StartMove(bool restart);
    void StopMove() { moving_ = false; }
    /// The seconds of movement since a power-up, and a diamond, were placed.
    float sinceLastPowerUp() const { return timeSincePowerUp_; }
    float sinceLastPremium() const { return timeSinceLastPremium_; }
    void SetPickupTimers(float powerUp, float premium) { timeSincePowerUp_ = powerUp, timeSinceLastPremium_ = premium; }
    /// The multiplier's modifiers, in the order added: each maps the multiplier to a new one every moving frame.
    std::vector<std::pair<int, std::function<int(int)>>> modifyMultiply;

    // The runner.
    int lane() const { return lane_; }
    Vec2 colliderPosition() const { return collider_; }
    Box colliderBox() const;
    /// Where the runner's shadow falls: the top of an obstacle below it, else the ground (0). A ray straight down from
    /// a unit above the runner meets the first top under its start.
    float shadowHeight() const;
    Vec3 colliderSize() const { return colliderSize_; }
    bool isJumping() const { return jumping_; }
    bool isSliding() const { return sliding_; }
    int lives() const { return lives_; }
    void SetLives(int lives) { lives_ = lives; }
    int coins() const { return coins_; }
    int diamonds() const { return diamonds_; }
    bool invincible() const { return invincibleFor_ > 0 || invincibleHeld_; }
    /// Blinks while invincible: 1 or 0, toggled every 0.1 s.
    float blinking() const { return invincible() ? blink_ : 0; }
    /// Seconds left of the hit animation; the track restarts when it ends.
    float hitLeft() const { return hitLeft_; }
    /// Never hit: the track's permanent invincibility.
    bool cheatInvincible = false;
    const std::vector<ActivePowerUp>& powerUps() const { return active_; }
    PowerUp inventory = PowerUp::None;
    /// Makes the runner invincible for some seconds, blinking.
    void SetInvincible(float seconds);

    /// Lays one more piece of track ahead.
    void SpawnNewSegment();

private:
    void SpawnObstacles(const Segment& segment);
    void SpawnCoinsAndPowerUp(const Segment& segment);
    void MoveRunner(float dt);
    void Contacts();
    void TickPowerUps(float dt);
    void TickObstacles(float dt);
    void ShiftWorld(float by);
    void EndPowerUp(size_t index);

    const Theme& theme_;
    RandomSource random_;
    std::vector<Segment> segments_, pastSegments_;
    std::vector<Obstacle> obstacles_;
    std::vector<Pickup> pickups_;
    std::vector<ActivePowerUp> active_;
    std::vector<RunEvent> events_;
    int nextId_ = 1;
    float timeToStart_ = -1;
    float currentSegmentDistance_ = 0, totalWorldDistance_ = 0;
    bool moving_ = false, rerun_ = false, countdown_ = false;
    float speed_ = kMinSpeed;
    float timeSincePowerUp_ = 0, timeSinceLastPremium_ = 0;
    int multiplier_ = 1;
    int safeSegmentsLeft_ = kStartingSafeSegments;
    int currentZone_ = 0;
    float currentZoneDistance_ = 0;
    int previousSegment_ = -1;
    int score_ = 0;
    float scoreAccum_ = 0;
    float runnerZ_ = kStartingZ, originShift_ = 0;

    int lane_ = 1;
    Vec2 collider_{0, 0};
    float targetX_ = 0;
    Vec3 colliderSize_ = kColliderSize;
    bool jumping_ = false, sliding_ = false;
    float jumpStart_ = 0, slideStart_ = 0;
    int lives_ = kMaxLife;
    int coins_ = 0, diamonds_ = 0;
    float invincibleFor_ = 0, blinkTime_ = 0, blink_ = 1;
    bool invincibleHeld_ = false;
    float hitLeft_ = 0;
    /// The obstacles that the runner touched in the last tick: only a new touch hits.
    std::vector<int> touching_;
};

/// Turns one touch into at most one action: a swipe of more than 1 % of the screen jumps, slides or changes lane; the
/// rest of the same touch does nothing, and two touches at once do nothing.
class SwipeReader {
public:
    enum class Action { None, Jump, Slide, Left, Right };

    /// One frame: how many touches are down, whether the one began or ended, and where it is, in pixels.
    Action Read(int touches, bool began, bool ended, Vec2 at, Vec2 screen);
    bool swiping() const { return swiping_; }

private:
    Vec2 start_{};
    bool swiping_ = false;
};

/// The day theme: its pieces and its zones.
const Theme& DayTheme();

}  // namespace orvanta::lane_runner
