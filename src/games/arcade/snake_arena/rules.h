#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

/// The snake arena as plain values: six snakes that eat, grow, crash, respawn and use their skills, the food, the
/// ranking and the match clock. The screen only draws what these hold.
namespace orvanta::snake_arena {

inline constexpr float kGameTime = 90;
/// Food and respawn points lie in this square around the middle; computer snakes turn back 20 units before
/// `kTurnBack`; a head beyond `kDeadLine` dies.
inline constexpr float kSpawnHalf = 250, kTurnBack = 300, kDeadLine = 370;
inline constexpr int kRoles = 8, kSkillKinds = 7, kComputerSnakes = 5;
inline constexpr int kFoodTemplates = 8, kStartFoods = 30, kMostChildren = 210;
inline constexpr float kFoodEvery = 2, kRankEvery = 3, kGrowEvery = 0.5f, kEatSeconds = 0.5f;
/// The flights of the skills move in steps of the physics step.
inline constexpr float kStep = 0.02f;
/// A food piece's collider at scale 1, a little larger than its picture, so that a head eats a piece as soon as the two
/// pictures touch. Pieces are scaled 0.1 to 0.15, so a head eats from 11 to 14 units away: farther than the radius of
/// its tightest turn (30 units a second at 3 degrees a frame: 9.55), so a snake that circles a piece beside it gets it.
inline constexpr float kFoodRadius = 60;
/// A body segment's collider.
inline constexpr float kSegmentRadius = 2;
/// How near the head a segment or another head must come to crash, and how far a computer snake looks.
inline constexpr float kCrashReach = 2, kHeadReach = 2, kLookReach = 30;

/// The names the computer snakes draw from (they may repeat).
extern const std::array<std::string_view, 22> kAllNames;
/// Each role's favourite food; the food templates are named "food_" and one of these.
inline constexpr std::array<std::string_view, kFoodTemplates> kFoodWords{"pizza",  "rice",  "cream",  "sausage",
                                                                         "bamboo", "juice", "banana", "cabbage"};
inline std::string_view FavoriteOf(int role) { return role >= 0 && role < 7 ? kFoodWords[role] : kFoodWords[7]; }

/// What a snake may do and how fast; every snake starts from the same base.
struct BaseStatus {
    bool canRotate = true;
    bool canMove = true;
    bool canUseSkill = true;
    bool isInvinclbe = false;
    float moveSpeed = 30;
    float rotateSpeed = 3;
    float eatRa = 5;

    bool operator==(const BaseStatus&) const = default;
};

enum class BuffKind { Dizziness, Eat, Freeze, Invincible, SleepUp, Slowdown };

/// A timed change of a snake's status.
struct Buff {
    BuffKind kind{};
    float timeRemain = 0;

    static Buff Make(BuffKind kind) {
        Buff buff{kind};
        buff.timeRemain = static_cast<float>(buff.Cd());
        return buff;
    }
    std::string_view Name() const;
    /// How long it lasts, in seconds.
    int Cd() const;
    /// Refused by an invincible snake and removed by the angel; the speed-up counts as one.
    bool debuff() const;
    void Do(BaseStatus& current, const BaseStatus& base) const;
};

/// The skills in the lobby's order, which is also the order of the stored choices.
enum class SkillKind { Shoe, Cleaner, Rocket, Agnel, Glue, Wine, Net };

struct Skill {
    SkillKind kind{};
    /// Seconds until it is ready: it is ready below 0, and it counts on down.
    float CdRemain = 0;

    std::string_view Name() const;
    float Cd() const;
    bool ready() const { return CdRemain < 0; }
};
/// Any index but 0 to 6 gives no skill.
std::optional<Skill> SkillOf(int index);

class Match;

/// One object of a snake's body: its head, a segment or its tail. A segment's look is 0 or 1 (bands of ten).
struct Piece {
    Vec2 at{};
    int look = 0;
};

/// One snake (the motor of its body).
struct Snake {
    int role = 0;
    std::string name;
    std::string favorite;
    int nodeDis = 4;
    int targetNodeCount = 7;
    int currentNodeCount = 2;
    int currentNodeDis = 4;
    /// The head's turn about z, in degrees: it travels along its negative up axis, at rotation − 90.
    float rotation = 0;
    /// Head first, tail last.
    std::vector<Piece> nodes;
    /// The head's trail, one point a frame, oldest first.
    std::deque<Vec2> positions;
    std::vector<Buff> Buffs;
    BaseStatus baseStatus, currentStatus;
    std::optional<Skill> skill0, skill1;
    /// Time since the last pass of the growth loop.
    float growClock = 0;
    int deaths = 0;

    /// At (x, y) with a heading, two objects long, growing to 7.
    void Init(int roleIndex, std::string roleName, int skill0Index, int skill1Index, Vec2 at, float heading);
    Vec2 head() const { return nodes.front().at; }
    Vec2 Travel() const { return Heading(rotation - 90); }

    /// Turns towards the rotation `angle`, by at most the turn of a frame.
    void Turn(float angle);
    void AddBuff(Buff buff);
    void ClearDeBuff();
    void UpdateCurrentStatus();
    bool Has(BuffKind kind) const;
    /// The head moves on and the body follows its trail.
    void Move(float frameTime);
    /// One pass of the growth loop: a segment more, before the tail, while shorter than the target.
    void GrowPass();
    /// Shrinks to the greater of 7 and half its body, and comes back at a random place and heading.
    void Death(RandomSource& random);
};

/// A food piece, from its template `kind`; an eaten one flies into the eater for half a second and is gone.
struct Food {
    int id = 0;
    int kind = 0;
    Vec2 at{};
    float rotation = 0;
    float scale = 0.1f;
    bool eaten = false;
    float eatenFor = 0;
    Vec2 eatenAt{};

    float radius() const { return kFoodRadius * scale; }
};

/// The pictures that skills show, by the names of their templates.
enum class EffectKind { Shoe, Cleaner, Rocket, RocketBoom, Agnel, Glue, Wine, WineDizziness, Net };
std::string_view EffectName(EffectKind kind);

/// A skill's picture: where it stands, turned and scaled, and for the flights their target.
struct Effect {
    int id = 0;
    EffectKind kind{};
    /// The snake it rides on (its head, at `local` turned with the head), or -1 where it stands on its own.
    int rider = -1;
    Vec2 local{};
    float localRotation = 0;
    Vec2 at{};
    float rotation = 0;
    float scale = 1;
    /// The colour's alpha and whiteness, for the glue's fades.
    float alpha = 1, white = 1;
    float age = 0;
    /// Removed at this age.
    float life = 1;
    /// Grows from 0 over the first half second, to `fullScale`; shrinks over half a second from `shrinkAt`.
    bool grows = false;
    float shrinkAt = 1e9f;
    float fullScale = 1;
    /// Degrees a second, turned in steps.
    float spin = 0;
    /// A flight's target snake; its phase (the rocket rises, then falls), and its height.
    int target = -1;
    int phase = 0;
    float h = 0;
    bool arrived = false;
    /// Rides on its snake's head without turning with it.
    bool upright = false;
};

/// What the player does in a frame: where it steers (the rotation to turn to), and which skill it releases.
struct UserInput {
    std::optional<float> turnTo;
    bool skill0 = false, skill1 = false;
};

/// The match: the player's snake is roles[0], the computer snakes roles[1] to [5].
class Match {
public:
    explicit Match(uint64_t seed = 1) : random(seed) {}

    RandomSource random;
    std::vector<Snake> roles;
    /// Indices of `roles`, longest first, as last sorted.
    std::vector<int> ranking;
    std::vector<Food> foods;
    std::vector<Effect> effects;
    float gameTime = kGameTime;
    float gameTimeRemain = kGameTime;
    bool running = false;
    /// Times of the loops: the food and the ranking.
    float foodClock = 0, rankClock = 0, stepClock = 0;
    /// Set each time the ranking is sorted, for the screen.
    int sorts = 0;

    /// A new match with the player's role, name and skills and five computer snakes, and 30 food pieces.
    void Start(int role, std::string userName, int tool0, int tool1);
    /// One frame: steering (while the match runs), every snake's step, the skills' flights, the loops and the clock.
    void Step(float frameTime, const UserInput& input);
    void GameOver();
    /// Ends the match screen: no snakes, food or effects.
    void Leave();

    Snake& user() { return roles.front(); }
    const Snake& user() const { return roles.front(); }
    /// The player's place, from 1, as last sorted.
    int Rank() const;
    /// Which of the three medals the player's length earns: over 20, over 40 and over 60.
    std::array<bool, 3> Medals() const;
    /// Food pieces under the game object with its 8 templates.
    int children() const { return kFoodTemplates + static_cast<int>(foods.size()); }

    /// A status of its own with the same seven values.
    static BaseStatus CloneStatus(const BaseStatus& status) { return status; }
    void SpawnFood();
    void SortRanking();
    /// Releases a skill of snake `owner` when it is ready; says whether it was.
    bool Release(int owner, Skill& skill);
    /// The nearest other snake closer than 600, or -1.
    int NearestOther(int owner) const;
    /// Where a computer snake turns to this frame, and whether it fires its skills.
    float SteerComputer(int index);
    /// The snakes' steps alone, as they go on after the match.
    void StepSnake(int index, float frameTime);

private:
    Snake MakeSnake(int role, std::string name, int tool0, int tool1);
    void Eat(Snake& snake);
    void StepEffects(float frameTime);
    void FlightStep(Effect& effect);
    Effect& AddEffect(EffectKind kind, float life);
    int nextId_ = 1;
};

/// The lobby's choice of the next skill for one slot, never the other slot's.
int NextTool(int current, int other);

}  // namespace orvanta::snake_arena
