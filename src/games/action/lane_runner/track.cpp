/*
 * Simulates a run without drawing it: the track, the obstacles, the pickups, the runner and the
 * power-ups. Begin sets up a run, and Tick then advances it by one frame, laying track ahead,
 * moving the runner and obstacles, and testing contacts at their new places. Jump, Slide and
 * ChangeLane only set goals that later ticks carry out. What happens is reported through a list of
 * events and two power-up callbacks. All positions share one z axis, which is shifted back now and
 * then to keep the numbers small. SwipeReader stands apart and turns touches into actions.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvanta::lane_runner {
namespace {

// Never overshoots: within one step of the goal it returns the goal itself, so callers can rely on
// reaching it exactly. From 0 to 1.5 in steps of 1 it gives 1, then 1.5.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const Vec2 d = to - from;
    const float length = std::hypot(d.x, d.y);
    if (length <= step || length == 0) return to;
    return from + d / length * step;
}

float MoveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

}  // namespace

// On each axis this takes the gap between the point and the box, or 0 where the point lies within
// its extent, so a point inside is at distance 0. For a barrier at the origin, the point {0, 0,
// 0.5} is 0.4 away.
float Box::DistanceTo(Vec3 p) const {
    const Vec3 d = glm::max(glm::max(lo - p, Vec3{0}), p - hi);
    return glm::length(d);
}

bool AcrossAllLanes(ObstacleKind kind) { return kind == ObstacleKind::Barrier || kind == ObstacleKind::HighBar; }

// Boxes are relative to the obstacle's place on the ground. The high bar starts 0.8 above it, so
// it can be passed underneath by a collider lower than that, while the barrier and the barricade
// stand on the ground.
Box ShapeOf(ObstacleKind kind) {
    switch (kind) {
        case ObstacleKind::Barrier: return {{-1.5f, 0, -0.1f}, {1.5f, 0.4f, 0.1f}};
        case ObstacleKind::HighBar: return {{-1.5f, 0.8f, -0.1f}, {1.5f, 1.6f, 0.1f}};
        case ObstacleKind::Barricade: return {{-0.4f, 0, -0.15f}, {0.4f, 1.0f, 0.15f}};
        case ObstacleKind::Patrol: return {{-0.35f, 0, -0.35f}, {0.35f, 0.5f, 0.35f}};
        case ObstacleKind::Missile: return {{-0.25f, 0.3f, -0.5f}, {0.25f, 0.7f, 0.5f}};
    }
    return {};
}

// Worked out afresh from x and z on each call, so it follows patrols, missiles and shifts of the
// world with nothing to keep in step.
Box Obstacle::box() const {
    const Box shape = ShapeOf(kind);
    const Vec3 at{x, 0, z};
    return {shape.lo + at, shape.hi + at};
}

// The rows must stay in the order of the enum's values, because InfoOf finds them by position.
const std::array<PowerUpInfo, 4>& PowerUps() {
    static const std::array<PowerUpInfo, 4> kPowerUps{{
        {PowerUp::Magnet, "Magnet", 750, 0, 15},
        {PowerUp::Multiplier, "x2", 750, 0, 15},
        {PowerUp::Invincibility, "Invincible", 1500, 5, 8},
        // Its work is done as it starts: it ends at once.
        {PowerUp::ExtraLife, "Life", 2000, 5, 0.01f},
    }};
    return kPowerUps;
}

// The first row belongs to the value 1. A value without a row, such as None, makes at() throw.
const PowerUpInfo& InfoOf(PowerUp type) { return PowerUps().at(static_cast<size_t>(type) - 1); }

const Theme& DayTheme() {
    using enum ObstacleKind;
    // Each piece has a length, the places of its obstacles as fractions of that length, and the
    // obstacles to draw from. Gate, 30 long, has them at 9 and 21. Zones name their pieces by
    // index into this list, so reordering the pieces changes the zones.
    static const Theme kDay{
        "白天",
        0,
        0,
        {
            {"Straight", 20, {0.5f}, {Barrier, Barricade}},
            {"Gate", 30, {0.3f, 0.7f}, {Barricade, HighBar, Patrol}},
            {"Bridge", 30, {0.35f, 0.75f}, {Barrier, Barricade, Missile}},
            {"Long", 40, {0.25f, 0.5f, 0.75f}, {Barricade, Patrol, HighBar, Barrier}},
            {"Rockets", 30, {0.5f}, {Missile, Patrol}},
            {"Meadow", 20, {}, {}},
        },
        {{300, {0, 1, 2, 5}}, {400, {1, 2, 3, 4}}},
    };
    return kDay;
}

Run::Run(const Theme& theme, uint32_t seed) : theme_(theme), random_(seed) {}

// A rerun keeps the track, score, coins and place of the run, and only clears the effects and
// counts down again. Otherwise everything is put back to its start.
void Run::Begin(bool rerun) {
    if (!rerun) {
        // Reseeding comes before any piece is drawn, so that runs with the same trackSeed start
        // from the same point of the stream. A negative seed lets the present stream go on.
        if (trackSeed >= 0) random_ = RandomSource(static_cast<uint64_t>(trackSeed));
        segments_.clear(), pastSegments_.clear(), obstacles_.clear(), pickups_.clear();
        currentSegmentDistance_ = kStartingSegmentDistance;
        totalWorldDistance_ = 0;
        lane_ = 1, targetX_ = 0, collider_ = {0, 0};
        colliderSize_ = kColliderSize;
        jumping_ = sliding_ = false;
        lives_ = maxLife;
        currentZone_ = 0, currentZoneDistance_ = 0, previousSegment_ = -1;
        coins_ = diamonds_ = 0;
        score_ = 0, scoreAccum_ = 0;
        safeSegmentsLeft_ = kStartingSafeSegments;
        speed_ = kMinSpeed, multiplier_ = 1;
        timeSincePowerUp_ = timeSinceLastPremium_ = 0;
        runnerZ_ = kStartingZ, originShift_ = 0;
        touching_.clear();
    }
    // The runner's start: not dead, not invincible, no power-up.
    invincibleFor_ = 0, invincibleHeld_ = false, hitLeft_ = 0;
    CleanPowerUps();
    timeToStart_ = kCountdownLength;
    countdown_ = true;
}

void Run::StartMove(bool restart) {
    moving_ = true;
    if (restart) speed_ = kMinSpeed;
}

// Replaces the time that was left, even by a shorter one, and starts the blinking from its visible
// phase.
void Run::SetInvincible(float seconds) {
    invincibleFor_ = seconds;
    blinkTime_ = 0, blink_ = 1;
}

// The order matters: the track is filled before the runner moves along it, contacts are tested
// after everything has moved, and power-ups are timed last. The countdown and a hit only stop the
// forward run, so the rest of the tick still goes on.
void Run::Tick(float dt) {
    if (countdown_) {
        timeToStart_ -= dt * kCountdownSpeed;
        if (timeToStart_ < 0) {
            timeToStart_ = -1;
            countdown_ = false;
            if (rerun_) SetInvincible(kInvincibleAfterSecondWind);
            StartMove(true);
            events_.push_back(RunEvent::Started);
        }
    }
    // The time is counted down inside the condition, so this block runs just once per hit, on the
    // tick that uses the time up. The runner then starts again at the lowest speed.
    if (hitLeft_ > 0 && (hitLeft_ -= dt) <= 0) {
        hitLeft_ = 0;
        if (lives_ > 0) {
            StartMove(true);
            events_.push_back(RunEvent::Restarted);
        }
    }

    while (static_cast<int>(segments_.size()) < kDesiredSegmentCount) SpawnNewSegment();
    if (moving_) {
        const float d = speed_ * dt;
        // Points are given for whole units of distance and the rest is carried over: 0.7 left over
        // plus 0.6 run gives one point, times the multiplier, and leaves 0.3.
        scoreAccum_ += d;
        currentZoneDistance_ += d;
        const int whole = static_cast<int>(std::floor(scoreAccum_));
        if (whole != 0) {
            score_ += whole * multiplier_;
            scoreAccum_ -= static_cast<float>(whole);
        }
        totalWorldDistance_ += d;
        currentSegmentDistance_ += d;
        // The surplus is carried into the next piece, so no distance is lost at a joint. The
        // passed piece moves to the past list, because it may still be in view behind the runner.
        if (currentSegmentDistance_ > segments_.front().length) {
            currentSegmentDistance_ -= segments_.front().length;
            pastSegments_.push_back(segments_.front());
            segments_.erase(segments_.begin());
        }
        float point = segments_.front().startZ + std::min(currentSegmentDistance_, segments_.front().length);
        // The threshold is compared with a square, so it is a squared distance. Floats grow coarse
        // far from 0, so the world is moved until the runner stands at 0 again: with the point at
        // 105, a piece that starts at 100 then starts at -5. The point must be worked out again
        // after that.
        if (point * point > kFloatingOriginThreshold) {
            ShiftWorld(-point);
            point = segments_.front().startZ + std::min(currentSegmentDistance_, segments_.front().length);
        }
        runnerZ_ = point;
        // A past piece takes its obstacles and pickups with it, found by its id. Coins pulled by
        // the magnet carry the id -1 by then and so stay.
        std::erase_if(pastSegments_, [&](const Segment& past) {
            if (past.startZ - point >= kSegmentRemovalDistance) return false;
            std::erase_if(obstacles_, [&](const Obstacle& o) { return o.segment == past.id; });
            std::erase_if(pickups_, [&](const Pickup& p) { return p.segment == past.id; });
            return true;
        });
        timeSincePowerUp_ += dt;
        timeSinceLastPremium_ += dt;
        if (speed_ < kMaxSpeed)
            speed_ += kAcceleration * dt;
        else
            speed_ = kMaxSpeed;
        // The multiplier is built again from the speed on every moving tick, so the power-up's
        // doubling is applied once and doesn't pile up from tick to tick. A base of 3 becomes 6
        // while it lasts.
        multiplier_ = 1 + static_cast<int>(std::floor(speedRatio() * static_cast<float>(kSpeedStep)));
        for (const auto& [id, modify] : modifyMultiply) multiplier_ = modify(multiplier_);
    }
    MoveRunner(dt);
    TickObstacles(dt);
    // Pulled coins fly to the runner's present place each tick, and Contacts collects them once
    // they overlap the collider.
    for (Pickup& coin : pickups_) {
        if (!coin.pulled) continue;
        const Vec3 to{collider_.x, collider_.y, runnerZ_};
        const Vec3 d = to - coin.at;
        const float length = glm::length(d), step = kMagnetSpeed * dt;
        coin.at = length <= step ? to : coin.at + d / length * step;
    }
    Contacts();
    // While a power-up holds the invincibility, the timer stands still and only the blinking goes
    // on. Otherwise the timer runs down to 0.
    if (invincibleFor_ > 0 && !invincibleHeld_) {
        invincibleFor_ -= dt;
        blinkTime_ += dt;
        if (blinkTime_ > 0.1f) blinkTime_ = 0, blink_ = 1 - blink_;
        if (invincibleFor_ <= 0) invincibleFor_ = 0;
    } else if (invincibleHeld_) {
        blinkTime_ += dt;
        if (blinkTime_ > 0.1f) blinkTime_ = 0, blink_ = 1 - blink_;
    }
    TickPowerUps(dt);
}

// Everything with a z of its own must move here by the same amount. The total distance is left
// alone, so jumps and slides, which are measured by it, aren't disturbed.
void Run::ShiftWorld(float by) {
    for (Segment& s : segments_) s.startZ += by;
    for (Segment& s : pastSegments_) s.startZ += by;
    for (Obstacle& o : obstacles_) o.z += by;
    for (Pickup& p : pickups_) p.at.z += by;
    originShift_ += by;
}

void Run::SpawnNewSegment() {
    // The zone's distance is what the runner has run, not what has been laid, so the new zone
    // begins with the next piece laid ahead. After the last zone comes the first again.
    if (currentZoneDistance_ > static_cast<float>(theme_.zones[currentZone_].length)) {
        currentZone_ = (currentZone_ + 1) % static_cast<int>(theme_.zones.size());
        currentZoneDistance_ = 0;
    }
    const std::vector<int>& kinds = theme_.zones[currentZone_].kinds;
    int index = random_.Range(0, static_cast<int>(kinds.size()));
    // Avoids the same place in the zone's list twice running by taking the next one: with four
    // kinds, a second 3 becomes 0. A zone with one kind has to repeat it.
    if (index == previousSegment_) index = (index + 1) % static_cast<int>(kinds.size());
    previousSegment_ = index;
    const SegmentKind& kind = theme_.kinds[kinds[index]];
    Segment segment{nextId_++, kinds[index], segments_.empty() ? 0.f : segments_.back().endZ(), kind.length};
    // Mirrored pieces keep their obstacles and pickups the right way round.
    segment.mirrored = random_.Value() > 0.5f;
    // Safe pieces get neither obstacles nor pickups, since SpawnObstacles also lays the coins.
    if (safeSegmentsLeft_ > 0)
        --safeSegmentsLeft_;
    else
        SpawnObstacles(segment);
    segments_.push_back(segment);
}

// Obstacles are placed before the pickups, because the pickups look for lanes that the obstacles
// leave free. A kind without obstacles still gets its pickups.
void Run::SpawnObstacles(const Segment& segment) {
    const SegmentKind& kind = theme_.kinds[segment.kind];
    if (!kind.possibleObstacles.empty()) {
        for (const float t : kind.obstaclePositions) {
            const ObstacleKind what = random_.Pick(kind.possibleObstacles);
            const float z = segment.startZ + std::clamp(t, 0.f, 1.f) * segment.length;
            Obstacle base{0, segment.id, what, 0, z};
            switch (what) {
                case ObstacleKind::Barrier:
                case ObstacleKind::HighBar:
                    base.id = nextId_++;
                    obstacles_.push_back(base);
                    break;
                case ObstacleKind::Barricade: {
                    // The upper bound is left out, so there are one or two barricades side by
                    // side. Starting in lane 1, the second would be in lane 2 and wraps to -1,
                    // which leaves the middle open. One lane at least stays free of them.
                    const int count = random_.Range(1, 3);
                    int lane = random_.Range(-1, 2);
                    for (int i = 0; i < count; ++i, ++lane) {
                        Obstacle copy = base;
                        copy.id = nextId_++;
                        copy.x = static_cast<float>(lane == 2 ? -1 : lane) * kLaneOffset;
                        obstacles_.push_back(copy);
                    }
                    break;
                }
                case ObstacleKind::Patrol: {
                    Obstacle copy = base;
                    copy.id = nextId_++;
                    copy.restX = kLaneOffset;
                    copy.x = copy.restX;
                    const float period = random_.Range(kPatrolMinTime, kPatrolMaxTime);
                    // One period goes across two lane widths and back, four in all, so the speed
                    // is that distance divided by the period.
                    copy.maxSpeed = kLaneOffset * 2 * 2 / period;
                    obstacles_.push_back(copy);
                    break;
                }
                case ObstacleKind::Missile: {
                    Obstacle copy = base;
                    copy.id = nextId_++;
                    copy.x = static_cast<float>(random_.Range(-1, 2)) * kLaneOffset;
                    obstacles_.push_back(copy);
                    break;
                }
            }
        }
    }
    SpawnCoinsAndPowerUp(segment);
}

void Run::SpawnCoinsAndPowerUp(const Segment& segment) {
    int lane = random_.Range(0, 3);
    if (segment.length <= 0) return;
    // The chance grows by 5% for each whole second since the last power-up was laid: 7.9 seconds
    // give 0.35, and after 20 seconds it is certain. The diamond's grows by 0.5% a second and
    // takes 200.
    float powerUpChance = std::clamp(std::floor(timeSincePowerUp_) * 0.05f, 0.f, 1.f);
    float premiumChance = std::clamp(std::floor(timeSinceLastPremium_) * 0.005f, 0.f, 1.f);
    for (float s = 0; s < segment.length; s += kCoinSpacing) {
        const float z = segment.startZ + s;
        const auto taken = [&](int l) {
            const Vec3 at{static_cast<float>(l - 1) * kLaneOffset, 0, z};
            return std::ranges::any_of(obstacles_, [&](const Obstacle& o) {
                return o.colliderOn && o.box().DistanceTo(at) <= kLaneTestRadius;
            });
        };
        // Tries the present lane, then the others in turn, wrapping from 2 to 0. Three tries mean
        // that all lanes are blocked, and this spot stays empty.
        int tries = 0;
        int free = lane;
        while (taken(free) && tries < 3) free = (free + 1) % 3, ++tries;
        if (tries == 3) continue;
        // The lane found is kept for the next spots, so the coins form a line that only changes
        // lanes to get round an obstacle.
        lane = free;
        const Vec3 at{static_cast<float>(lane - 1) * kLaneOffset, 0, z};
        if (random_.Value() < powerUpChance) {
            const PowerUpInfo& info = random_.Pick(PowerUps());
            // A draw that may not be spawned leaves the spot empty and keeps the chance as it was.
            // One that is laid sets the chance to 0, so a piece holds at most one power-up, and
            // likewise one diamond.
            if (info.canBeSpawned) {
                timeSincePowerUp_ = 0, powerUpChance = 0;
                pickups_.push_back({nextId_++, segment.id, PickupKind::PowerUp, info.type, at});
            }
        } else if (random_.Value() < premiumChance) {
            timeSinceLastPremium_ = 0, premiumChance = 0;
            pickups_.push_back({nextId_++, segment.id, PickupKind::Diamond, PowerUp::None, at});
        } else {
            pickups_.push_back({nextId_++, segment.id, PickupKind::Coin, PowerUp::None, at});
        }
    }
}

// A jump out of a slide first gives the collider its full height back. The start is noted as a
// distance, since a jump lasts for a length of track and not for a time.
void Run::Jump() {
    if (jumping_) return;
    if (sliding_) StopSliding();
    jumpStart_ = totalWorldDistance_;
    jumping_ = true;
    events_.push_back(RunEvent::Jump);
}

void Run::Slide() {
    if (sliding_ || jumping_) return;
    slideStart_ = totalWorldDistance_;
    sliding_ = true;
    colliderSize_.y *= 0.5f;
    events_.push_back(RunEvent::Slide);
}

// Must undo the halving in Slide exactly once, which the guard ensures. A second doubling would
// leave the collider too tall.
void Run::StopSliding() {
    if (!sliding_) return;
    sliding_ = false;
    colliderSize_.y *= 2;
}

// Lanes are 0 to 2, and a step off the edge is ignored. Only the goal changes here, and MoveRunner
// brings the collider there.
void Run::ChangeLane(int direction) {
    if (!moving_) return;
    const int lane = lane_ + direction;
    if (lane < 0 || lane > 2) return;
    lane_ = lane;
    targetX_ = static_cast<float>(lane - 1) * kLaneOffset;
}

// The box is centred on x and z but stands on the runner's feet, so halving its height in a slide
// lowers the top and leaves the bottom in place.
Box Run::colliderBox() const {
    const Vec3 at{collider_.x, collider_.y, runnerZ_};
    const Vec3 half = colliderSize_ / 2.f;
    return {at + Vec3{-half.x, 0, -half.z}, at + Vec3{half.x, colliderSize_.y, half.z}};
}

// Takes the highest obstacle top under the runner that is no more than 1 above the feet. On the
// ground, a barrier gives 0.4, while a high bar with its top at 1.6 is passed over until the feet
// reach 0.6.
float Run::shadowHeight() const {
    constexpr float kRayStart = 1;
    const float from = collider_.y + kRayStart;
    float height = 0;
    for (const Obstacle& o : obstacles_) {
        const Box box = o.box();
        const bool below = box.lo.x <= collider_.x && collider_.x <= box.hi.x && box.lo.z <= runnerZ_ &&
                           runnerZ_ <= box.hi.z && box.hi.y <= from;
        if (below) height = std::max(height, box.hi.y);
    }
    return height;
}

void Run::MoveRunner(float dt) {
    float y = 0;
    // Jumps and slides cover more track at higher speed, so that they don't become too short in
    // time.
    const float stretch = 1 + speedRatio();
    if (sliding_ && (totalWorldDistance_ - slideStart_) / (kSlideLength * stretch) >= 1) StopSliding();
    if (jumping_) {
        if (moving_) {
            // The share of the jump done, from 0 to 1, is turned into half a sine wave: 0.5 is the
            // full height, and 1 is the ground again.
            const float r = (totalWorldDistance_ - jumpStart_) / (kJumpLength * stretch);
            if (r >= 1)
                jumping_ = false;
            else
                y = std::sin(r * std::numbers::pi_v<float>) * kJumpHeight;
        } else {
            // A runner stopped in the air covers no distance, so the jump could never end by it.
            // The collider sinks to the ground instead.
            y = MoveTowards(collider_.y, 0.f, kGroundingSpeed * dt);
            if (std::abs(y) < 1e-5f) jumping_ = false;
        }
    }
    // Sideways and upward movement share one step, so the collider follows the jump's curve and
    // the lane's goal at a limited speed.
    collider_ = MoveTowards(collider_, Vec2{targetX_, y}, kLaneChangeSpeed * dt);
}

void Run::TickObstacles(float dt) {
    // The piece after the one being run. With fewer than two pieces the id is -1, which belongs to
    // no piece.
    const int next = segments_.size() > 1 ? segments_[1].id : -1;
    for (Obstacle& o : obstacles_) {
        if (o.kind == ObstacleKind::Patrol && o.moving) {
            o.sweep += dt * o.maxSpeed;
            const float w = 2 * kLaneOffset;
            // Turns the growing sweep into a to and fro: it rises from 0 to w, then falls back
            // over the next w. At a sweep of w / 2 the patrol is in the middle, at w on the far
            // side, and at 1.5 w in the middle again.
            const float offset = w - std::abs(std::clamp(std::fmod(o.sweep, 2 * w), 0.f, 2 * w) - w);
            o.x = o.restX - offset;
        } else if (o.kind == ObstacleKind::Missile) {
            // A missile waits until the runner is on the piece before its own, then flies towards
            // the runner from the next tick on, whatever piece comes next by then.
            if (o.flying)
                o.z -= kMissileSpeed * dt;
            else if (o.segment == next)
                o.flying = true;
        }
    }
}

void Run::Contacts() {
    const Box runner = colliderBox();
    std::vector<int> touching;
    for (Obstacle& o : obstacles_) {
        if (!o.colliderOn || !o.box().Overlaps(runner)) continue;
        touching.push_back(o.id);
        // Only the first tick of a touch can count as a hit. An obstacle entered while invincible
        // does no harm if the invincibility ends before the runner has left it.
        if (std::ranges::find(touching_, o.id) != touching_.end()) continue;
        if (invincible() || cheatInvincible) continue;
        StopMove();
        // A struck obstacle never collides again, so the runner can go on through it after the
        // pause.
        o.colliderOn = false;
        o.impacted = true;
        if (o.kind == ObstacleKind::Patrol) o.moving = false;
        --lives_;
        events_.push_back(RunEvent::Hit);
        if (lives_ > 0) {
            SetInvincible(kInvincibleAfterHit);
            hitLeft_ = kHitSeconds;
        } else {
            events_.push_back(RunEvent::Death);
        }
    }
    touching_ = std::move(touching);
    // Power-ups are gathered first and used after the erase, so that their callback doesn't run
    // while the pickups are being rearranged.
    std::vector<PowerUp> used;
    std::erase_if(pickups_, [&](const Pickup& p) {
        if (!p.box().Overlaps(runner)) return false;
        switch (p.kind) {
            case PickupKind::Coin:
                ++coins_;
                events_.push_back(RunEvent::Coin);
                break;
            case PickupKind::Diamond:
                ++diamonds_;
                events_.push_back(RunEvent::Diamond);
                break;
            case PickupKind::PowerUp: used.push_back(p.powerUp); break;
        }
        return true;
    });
    for (const PowerUp type : used) UsePowerUp(type);
}

// An extra life can't be used while the runner has all the lives of this run, and UseInventory
// then keeps it.
bool Run::CanBeUsed(PowerUp type) const { return type != PowerUp::ExtraLife || lives_ != maxLife; }

void Run::UseInventory() {
    if (inventory == PowerUp::None || !CanBeUsed(inventory)) return;
    UsePowerUp(std::exchange(inventory, PowerUp::None));
}

void Run::UsePowerUp(PowerUp type) {
    events_.push_back(RunEvent::PowerUp);
    // A type that is already active only has its time restarted. It gets no second entry, so the
    // multiplier is doubled once and the start callback isn't called again.
    const auto same = std::ranges::find(active_, type, &ActivePowerUp::type);
    if (same != active_.end()) {
        same->sinceStart = 0;
        return;
    }
    active_.push_back({type, InfoOf(type).duration});
    if (onPowerUpStarted) onPowerUpStarted(type);
    switch (type) {
        case PowerUp::Multiplier:
            // Stored under the type's number, by which EndPowerUp finds and removes it.
            modifyMultiply.emplace_back(static_cast<int>(type), [](int multiplier) { return multiplier * 2; });
            break;
        case PowerUp::Invincibility: SetInvincible(InfoOf(type).duration); break;
        case PowerUp::ExtraLife:
            if (lives_ >= kMaxLife) {
                coins_ += kExtraLifeCoins;
                events_.push_back(RunEvent::CoinsForLife);
            } else {
                ++lives_;
            }
            break;
        default: break;
    }
}

// Expired power-ups are marked in the first loop and ended in the second, because EndPowerUp
// erases from the list being walked.
void Run::TickPowerUps(float dt) {
    for (ActivePowerUp& p : active_) {
        p.sinceStart += dt;
        if (p.sinceStart >= p.duration) p.active = false;
        if (!p.active) continue;
        if (p.type == PowerUp::Magnet) {
            const Vec3 centre{collider_.x, collider_.y, runnerZ_};
            const Box reach{centre - kMagnetHalfExtents, centre + kMagnetHalfExtents};
            int found = 0;
            for (Pickup& coin : pickups_) {
                // The limit counts all coins and diamonds in reach, including coins already
                // pulled. Diamonds use up a place but aren't pulled.
                if (found == kMagnetMaxColliders) break;
                // Only coins and diamonds lie on the layer that the magnet looks at.
                if (coin.kind == PickupKind::PowerUp || !coin.box().Overlaps(reach)) continue;
                ++found;
                // A pulled coin is cut loose from its piece, or it would vanish with that piece on
                // its way to the runner.
                if (coin.kind == PickupKind::Coin && !coin.pulled) coin.pulled = true, coin.segment = -1;
            }
        } else if (p.type == PowerUp::Invincibility) {
            invincibleHeld_ = true;
        }
    }
    // Ending one moves the next into its place, so the index only goes on when nothing was ended.
    for (size_t i = 0; i < active_.size();)
        if (!active_[i].active)
            EndPowerUp(i);
        else
            ++i;
}

void Run::EndPowerUp(size_t index) {
    // The type is read before the entry is erased. The callback comes last, when the power-up's
    // effects are already gone.
    const PowerUp type = active_[index].type;
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(index));
    if (type == PowerUp::Multiplier)
        std::erase_if(modifyMultiply, [type](const auto& entry) { return entry.first == static_cast<int>(type); });
    if (type == PowerUp::Invincibility) invincibleHeld_ = false, invincibleFor_ = 0;
    if (onPowerUpEnded) onPowerUpEnded(type);
}

// Ends them one by one and doesn't just clear the list, so that each effect is undone and
// reported.
void Run::CleanPowerUps() {
    while (!active_.empty()) EndPowerUp(0);
}

// Gives at most one action per touch, as soon as the finger has moved far enough, without waiting
// for it to lift. Any number of touches but one is ignored and leaves the present swipe as it was.
SwipeReader::Action SwipeReader::Read(int touches, bool began, bool ended, Vec2 at, Vec2 screen) {
    if (touches != 1) return Action::None;
    Action action = Action::None;
    if (swiping_) {
        // Each axis is measured as a share of the screen. On a screen of 1080 by 1920, a move of
        // 20 across and 30 up is 0.0185 against 0.0156, so it counts as sideways. Both are past
        // the threshold of 0.01.
        const Vec2 d{(at.x - start_.x) / screen.x, (at.y - start_.y) / screen.y};
        if (std::hypot(d.x, d.y) > 0.01f) {
            if (std::abs(d.y) > std::abs(d.x))
                action = d.y < 0 ? Action::Slide : Action::Jump;
            else
                action = d.x < 0 ? Action::Left : Action::Right;
            swiping_ = false;
        }
    }
    // Handled after the movement, so a swipe that ends in this very frame still gives its action.
    if (began) {
        start_ = at;
        swiping_ = true;
    } else if (ended) {
        swiping_ = false;
    }
    return action;
}

}  // namespace orvanta::lane_runner
