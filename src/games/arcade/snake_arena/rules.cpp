/*
 * Runs a snake match frame by frame: Match::Step steers, moves the snakes, advances the effects,
 * then runs the food, ranking and match clocks. Snakes live in roles, and the ranking and effects
 * refer to them by index, so that order must stay fixed during a match; index 0 is the player.
 * Eating raises only targetNodeCount, which the ranking sorts by, and GrowPass adds the pieces
 * later. Buffs don't edit the base status: the current one is rebuilt from it whenever the set of
 * buffs changes. Release applies a skill at once or launches a flight, which FlightStep carries to
 * its target in fixed steps.
 */
#include "rules.h"

#include <algorithm>
#include <cmath>

namespace orvanta::snake_arena {

const std::array<std::string_view, 22> kAllNames{
    "杰克的糖果",         "我叫小明",          "么么哒哒",           "旋风少年",
    "最牛的小星星",       "ゞ糖宝宝シ",        "あ莫式じ想念、",     "リ丶灬尛坏坏＂",
    "oゞ夜色乄未央ぁ",    "她城の梦＠　pind-", "丿星座灬天堂彡",     "ζ↘~思恋",
    "☆@_⌒冰点",           "じ☆ve乖乖",         "じò ぴé迩じò ぴé莪", "花朵朵",
    "小白兔是单眼皮--。", " 单纯的小孩纸。",   "跟太阳说晚安℡",      "ぃ小仓鼠",
    "勇敢第一名",         "瓦素小怪兽┑￣Д ￣┍"};

namespace {

/// -180..180.
float Wrapped(float degrees) {
    // fmod keeps the sign of its first argument and stays within one turn, so a single correction
    // either way is enough: 270 becomes -90 and -200 becomes 160.
    float d = std::fmod(degrees, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

float AngleTo(Vec2 from, Vec2 to) { return AngleOf(to - from); }

}  // namespace

// Buffs and skills

std::string_view Buff::Name() const {
    // The names must differ from kind to kind, because AddBuff compares them to decide whether a
    // buff is already active.
    switch (kind) {
        case BuffKind::Dizziness: return "眩晕";
        case BuffKind::Eat: return "大吃";
        case BuffKind::Freeze: return "禁锢";
        case BuffKind::Invincible: return "无敌";
        case BuffKind::SleepUp: return "加速";
        case BuffKind::Slowdown: return "减速";
    }
    return {};
}

// Whole seconds, used both as the time a new buff starts with and as the time AddBuff adds to one
// already running.
int Buff::Cd() const {
    switch (kind) {
        case BuffKind::Dizziness: return 2;
        case BuffKind::Eat: return 5;
        case BuffKind::Freeze: return 3;
        case BuffKind::Invincible: return 3;
        case BuffKind::SleepUp: return 5;
        case BuffKind::Slowdown: return 3;
    }
    return 0;
}

// Defined by exclusion, so a kind added to the enum counts as a debuff unless it is named here.
bool Buff::debuff() const { return kind != BuffKind::Eat && kind != BuffKind::Invincible; }

// Amounts are taken from base, not from current, so buffs add up the same in whichever order they
// are applied. From the default base, SleepUp gives speed 60 and turn 6, Slowdown gives 24 and
// 2.4, and Eat raises the reach from 5 to 25.
void Buff::Do(BaseStatus& current, const BaseStatus& base) const {
    switch (kind) {
        case BuffKind::Dizziness:
            current.canRotate = false;
            current.moveSpeed -= base.moveSpeed / 5;
            current.canUseSkill = false;
            break;
        case BuffKind::Eat: current.eatRa += 4 * base.eatRa; break;
        case BuffKind::Freeze:
            current.canRotate = false;
            current.canMove = false;
            break;
        case BuffKind::Invincible: current.isInvinclbe = true; break;
        case BuffKind::SleepUp:
            current.moveSpeed += base.moveSpeed;
            current.rotateSpeed += base.rotateSpeed;
            break;
        case BuffKind::Slowdown:
            current.moveSpeed -= base.moveSpeed / 5;
            current.rotateSpeed -= base.rotateSpeed / 5;
            break;
    }
}

std::string_view Skill::Name() const {
    static constexpr std::array<std::string_view, kSkillKinds> kNames{"鞋子",   "吸尘器", "发射火箭", "天使",
                                                                      "强力胶", "猴儿酒", "撒网"};
    // The enum value is the index, so the table must keep the order in which SkillKind is
    // declared.
    return kNames[static_cast<int>(kind)];
}

float Skill::Cd() const {
    // Seconds, in the order of SkillKind: the shoe waits 5 and the rocket 30.
    static constexpr std::array<float, kSkillKinds> kCds{5, 10, 30, 10, 10, 15, 10};
    return kCds[static_cast<int>(kind)];
}

std::optional<Skill> SkillOf(int index) {
    // The check comes before the cast, since Name and Cd index their tables with the kind
    // unchecked.
    if (index < 0 || index >= kSkillKinds) return std::nullopt;
    return Skill{static_cast<SkillKind>(index)};
}

std::string_view EffectName(EffectKind kind) {
    // One entry for each EffectKind, in declaration order; a new kind needs its entry at the same
    // position.
    static constexpr std::array<std::string_view, 9> kNames{"skill_shoe",        "skill_cleaner",        "skill_pocket",
                                                            "skill_rocket_boom", "skill_agnel",          "skill_glue",
                                                            "skill_wine",        "skill_wine_dizziness", "skill_net"};
    return kNames[static_cast<int>(kind)];
}

// Steps through 0 to 6 in a ring, jumping over the index the other slot holds. With the other at
// 3, 2 goes to 4; with the other at 6, 5 goes past it to 7 and wraps to 0; with the other at 0, 6
// wraps to 1.
int NextTool(int current, int other) {
    int next = current + 1;
    if (next == other) {
        next = current + 2;
        if (next == kSkillKinds) next = 0;
    } else if (next == kSkillKinds) {
        next = other == 0 ? 1 : 0;
    }
    return next;
}

// A snake

void Snake::Init(int roleIndex, std::string roleName, int skill0Index, int skill1Index, Vec2 at, float heading) {
    role = roleIndex;
    name = std::move(roleName);
    favorite = std::string(FavoriteOf(roleIndex));
    nodeDis = 4;
    targetNodeCount = 7;
    currentNodeCount = 2;
    currentNodeDis = nodeDis;
    // Head and tail start on the same spot, and Move draws them apart once the trail is long
    // enough. At least these two pieces must exist, as GrowPass and Death both rely on a separate
    // tail.
    nodes = {Piece{at}, Piece{at}};
    positions.clear();
    rotation = heading;
    Buffs.clear();
    baseStatus = BaseStatus{};
    currentStatus = baseStatus;
    skill0 = SkillOf(skill0Index);
    skill1 = SkillOf(skill1Index);
    growClock = 0;
}

// Turns by a fixed number of degrees a call, without regard to frame time, so how often it is
// called sets how fast a snake can turn.
void Snake::Turn(float angle) {
    if (!currentStatus.canRotate) return;
    // Wrapping the difference picks the shorter way round: from 170 to -170 it is 20, not -340. It
    // also lets callers pass angles outside -180 to 180.
    const float delta = Wrapped(angle - rotation);
    // Within the tolerance of two rotations the target is taken at once.
    if (std::abs(std::cos(delta * kDegToRad / 2)) > 0.999999f || std::abs(delta) <= currentStatus.rotateSpeed)
        rotation = angle;
    else
        rotation += delta > 0 ? currentStatus.rotateSpeed : -currentStatus.rotateSpeed;
    rotation = Wrapped(rotation);
}

bool Snake::Has(BuffKind kind) const {
    return std::ranges::any_of(Buffs, [kind](const Buff& buff) { return buff.kind == kind; });
}

// Starting again from the base lets an expired buff vanish without having to undo its change. It
// must run after each change to which buffs are held.
void Snake::UpdateCurrentStatus() {
    currentStatus = Match::CloneStatus(baseStatus);
    for (const Buff& buff : Buffs) buff.Do(currentStatus, baseStatus);
}

// A second buff of the same kind lengthens the first and does not stack: a Slowdown with 1 second
// left goes to 4 seconds at the same speed. That path needs no status update.
void Snake::AddBuff(Buff buff) {
    if (buff.debuff() && currentStatus.isInvinclbe) return;
    for (Buff& active : Buffs)
        if (active.Name() == buff.Name()) {
            active.timeRemain += static_cast<float>(buff.Cd());
            return;
        }
    Buffs.push_back(buff);
    UpdateCurrentStatus();
}

void Snake::ClearDeBuff() {
    std::erase_if(Buffs, [](const Buff& buff) { return buff.debuff(); });
    UpdateCurrentStatus();
}

void Snake::Move(float frameTime) {
    // A snake that can't move adds no trail point either; repeated points would pull its body up
    // into its head.
    if (!currentStatus.canMove) return;
    nodes.front().at += Normalized(Travel()) * (currentStatus.moveSpeed * frameTime);
    positions.push_back(nodes.front().at);
    // The trail gets one point a frame, so a faster snake's points lie further apart and fewer are
    // skipped between pieces to keep the body's spacing. At double speed 4 becomes 2; at four
    // fifths it becomes 5.
    currentNodeDis =
        static_cast<int>(std::floor(static_cast<float>(nodeDis) / (currentStatus.moveSpeed / baseStatus.moveSpeed)));
    const int trail = static_cast<int>(positions.size());
    // Keeps 8 points for each piece of the target length, 56 at length 7. The widest spacing, with
    // Slowdown and Dizziness together, is 6, so the tail still finds its point.
    if (2 * nodeDis * targetNodeCount < trail) positions.pop_front();
    const int count = static_cast<int>(positions.size());
    // Counts back from the newest point, so the head keeps its own place. A piece whose point has
    // not been laid down yet stays where it is.
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i)
        if (i * currentNodeDis < count) nodes[i].at = positions[count - 1 - i * currentNodeDis];
}

// The new piece takes the tail's place in the list and its position, and the next Move spreads
// them. The look changes every ten pieces: counts 2 to 9 give 0, 10 to 19 give 1, 20 to 29 give 0
// again.
void Snake::GrowPass() {
    if (currentNodeCount >= targetNodeCount) return;
    const int look = (currentNodeCount / 10) % 2 == 1 ? 1 : 0;
    nodes.insert(nodes.end() - 1, Piece{nodes.back().at, look});
    ++currentNodeCount;
}

// Halves the part of the length between head and tail: 41 becomes 39 / 2 + 2 = 21, while 10 would
// give 6 and is raised to 7. The body shrinks to two pieces at once and grows back through
// GrowPass. Skill cooldowns run on.
void Snake::Death(RandomSource& random) {
    nodes.erase(nodes.begin() + 1, nodes.end() - 1);
    currentNodeCount = 2;
    targetNodeCount = std::max(7, (targetNodeCount - 2) / 2 + 2);
    const float u = random.Value(), v = random.Value();
    nodes.front().at = {kSpawnHalf * (1 - 2 * u), kSpawnHalf * (1 - 2 * v)};
    rotation = Wrapped(random.Range(0.f, 360.f));
    Buffs.clear();
    // With no buffs left the current status is simply the base, so no rebuild is needed.
    currentStatus = baseStatus;
    ++deaths;
}

// The match

Snake Match::MakeSnake(int role, std::string name, int tool0, int tool1) {
    Snake snake;
    // Braced values are evaluated left to right, so x is drawn before y. The order of draws from
    // the shared source decides what a given seed produces.
    const Vec2 at{static_cast<float>(random.Range(-249, 249)), static_cast<float>(random.Range(-249, 249))};
    const float heading = static_cast<float>(random.Range(0, 249));
    snake.Init(role, std::move(name), tool0, tool1, at, heading);
    return snake;
}

void Match::Start(int role, std::string userName, int tool0, int tool1) {
    // Clears the last match first, since the snakes, ranking and food below are appended. Effect
    // and food ids are not reset and carry on counting.
    Leave();
    running = true;
    gameTimeRemain = gameTime;
    foodClock = rankClock = stepClock = 0;
    // No two snakes of a match share a name, so that each row of the ranking tells which snake it is.
    std::vector<std::string_view> names(kAllNames.begin(), kAllNames.end());
    // Must come before userName is moved from in the next statement. Of the 22 names at least
    // enough remain for the five draws, each of which removes its own.
    std::erase(names, userName);
    roles.push_back(MakeSnake(role, std::move(userName), tool0, tool1));
    for (int i = 0; i < kComputerSnakes; ++i) {
        const int aiRole = random.Range(0, kRoles);
        const auto drawn = names.begin() + random.Index(names);
        // Taken out before the erase, after which the iterator no longer stands for this name.
        const std::string name(*drawn);
        names.erase(drawn);
        const int first = random.Range(0, kSkillKinds);
        // Draws from one value fewer and shifts up those from first onwards, so the two skills
        // differ without a redraw. With first at 3, a drawn 2 stays 2 and a drawn 3 becomes 4.
        int second = random.Range(0, kSkillKinds - 1);
        if (second >= first) ++second;
        roles.push_back(MakeSnake(aiRole, name, first, second));
    }
    for (int i = 0; i < static_cast<int>(roles.size()); ++i) ranking.push_back(i);
    for (int i = 0; i < kStartFoods; ++i) SpawnFood();
}

void Match::Leave() {
    roles.clear();
    ranking.clear();
    foods.clear();
    effects.clear();
    running = false;
}

void Match::SpawnFood() {
    Food food;
    food.id = nextId_++;
    food.kind = random.Range(0, kFoodTemplates);
    // A draw of 0 maps to 250, 0.5 to the middle and 1 to -250.
    const float u = random.Value(), v = random.Value();
    food.at = {kSpawnHalf * (1 - 2 * u), kSpawnHalf * (1 - 2 * v)};
    food.rotation = random.Range(0.f, 360.f);
    food.scale = 0.1f + 0.05f * random.Value();
    foods.push_back(food);
}

void Match::SortRanking() {
    // The stable sort leaves snakes of equal length in their previous order, so ties don't swap
    // places from one sort to the next.
    std::ranges::stable_sort(ranking,
                             [this](int a, int b) { return roles[a].targetNodeCount > roles[b].targetNodeCount; });
    ++sorts;
}

int Match::Rank() const {
    const auto at = std::ranges::find(ranking, 0);
    // With no match set up the ranking is empty and the player counts as first.
    return at == ranking.end() ? 1 : static_cast<int>(at - ranking.begin()) + 1;
}

std::array<bool, 3> Match::Medals() const {
    // user() needs a snake to exist, so an empty match is given length 0 and earns no medal.
    const int length = roles.empty() ? 0 : user().targetNodeCount;
    return {length > 20, length > 40, length > 60};
}

void Match::GameOver() {
    running = false;
    // The final place is that of the lengths as they stand now.
    SortRanking();
}

// The strict comparison makes the lower index win a tie and leaves out a snake at exactly 600.
int Match::NearestOther(int owner) const {
    float nearest = 600;
    int found = -1;
    for (int i = 0; i < static_cast<int>(roles.size()); ++i) {
        if (i == owner) continue;
        const float distance = glm::distance(roles[i].head(), roles[owner].head());
        if (distance < nearest) {
            nearest = distance;
            found = i;
        }
    }
    return found;
}

// The returned reference holds only until the next effect is added, as the vector may then move
// its elements. The same goes for a reference to an effect that the caller already had.
Effect& Match::AddEffect(EffectKind kind, float life) {
    Effect& effect = effects.emplace_back();
    effect.id = nextId_++;
    effect.kind = kind;
    effect.life = life;
    return effect;
}

// The cooldown starts before the target is looked for, so true means the skill was spent, not that
// it hit. Glue, rocket, wine and net act on the nearest snake alone.
bool Match::Release(int owner, Skill& skill) {
    if (!skill.ready()) return false;
    skill.CdRemain = skill.Cd();
    Snake& me = roles[owner];
    const auto ride = [&](EffectKind kind, Vec2 local, float turn, float shrinkAt, float life) -> Effect& {
        Effect& effect = AddEffect(kind, life);
        effect.rider = owner;
        effect.local = local;
        effect.localRotation = turn;
        effect.grows = true;
        effect.shrinkAt = shrinkAt;
        effect.scale = 0;
        return effect;
    };
    const auto inRange = [&](float range) {
        const int target = NearestOther(owner);
        return target >= 0 && glm::distance(roles[target].head(), me.head()) < range ? target : -1;
    };
    switch (skill.kind) {
        case SkillKind::Shoe:
            me.AddBuff(Buff::Make(BuffKind::SleepUp));
            // Shrinking starts at 4.5 and takes half a second, so the picture reaches nothing just
            // as its life of 5 ends, which is also the buff's length.
            ride(EffectKind::Shoe, {0, -10}, 0, 4.5f, 5);
            break;
        case SkillKind::Cleaner:
            me.AddBuff(Buff::Make(BuffKind::Eat));
            ride(EffectKind::Cleaner, {0, -10}, 0, 4.5f, 5).spin = 100;
            break;
        case SkillKind::Rocket:
            if (const int target = inRange(25); target >= 0) {
                // Such a life is never reached by age; FlightStep ends the rocket when it lands.
                Effect& rocket = AddEffect(EffectKind::Rocket, 1e9f);
                rocket.scale = 10;
                rocket.at = me.head();
                rocket.rotation = -45;
                rocket.target = target;
                rocket.rider = owner;
            }
            break;
        case SkillKind::Agnel:
            // Invincibility turns away only new debuffs, so those already active have to be
            // removed separately.
            me.ClearDeBuff();
            me.AddBuff(Buff::Make(BuffKind::Invincible));
            ride(EffectKind::Agnel, {0, 10}, 180, 2.5f, 3);
            break;
        case SkillKind::Glue:
            // With no other snake near enough to find, the cooldown is spent and nothing happens.
            if (const int target = NearestOther(owner); target >= 0) {
                roles[target].AddBuff(Buff::Make(BuffKind::Slowdown));
                Effect& glue = AddEffect(EffectKind::Glue, 4);
                glue.at = roles[target].head();
                glue.alpha = 0;
            }
            break;
        case SkillKind::Wine:
        case SkillKind::Net:
            if (const int target = inRange(50); target >= 0) {
                const bool net = skill.kind == SkillKind::Net;
                Effect& flight = AddEffect(net ? EffectKind::Net : EffectKind::Wine, 1e9f);
                flight.at = me.head();
                flight.target = target;
                // The net starts at nothing and grows to 10 over its first half second; the wine
                // is full size from the start.
                flight.scale = net ? 0 : 10;
                flight.grows = net;
                flight.fullScale = 10;
            }
            break;
    }
    return true;
}

void Match::FlightStep(Effect& effect) {
    if (effect.target < 0 || effect.target >= static_cast<int>(roles.size())) return;
    Snake& target = roles[effect.target];
    switch (effect.kind) {
        case EffectKind::Rocket:
            if (effect.phase == 0) {
                effect.at = roles[effect.rider].head() + Vec2{0, effect.h};
                // Rises 0.8 a step, so it takes about half a second to reach 20. The second phase
                // brings it down from that height at the same rate.
                effect.h += 40 * kStep;
                if (effect.h >= 20) {
                    effect.phase = 1;
                    effect.rotation = 135;
                }
            } else {
                // The position is taken from the target's head in each step, so the rocket follows
                // wherever that snake goes.
                effect.at = target.head() + Vec2{0, effect.h};
                effect.h -= 40 * kStep;
                if (effect.h <= 0) {
                    effect.life = 0;
                    Effect& boom = AddEffect(EffectKind::RocketBoom, 1);
                    // Read before Death, which moves the head to its respawn point.
                    boom.at = target.head();
                    target.Death(random);
                }
            }
            break;
        case EffectKind::Wine:
        case EffectKind::Net:
            // Once arrived, a net stays where it caught its target, and neither flight can apply
            // its buff again in a later step.
            if (effect.arrived) return;
            effect.rotation += 200 * kStep;
            // Two units a step is 100 a second, which outruns even a sped-up snake at 60.
            effect.at = MoveTowards(effect.at, target.head(), 100 * kStep);
            if (glm::distance(effect.at, target.head()) < 1) {
                effect.arrived = true;
                if (effect.kind == EffectKind::Wine) {
                    effect.life = 0;
                    // Copied, and life set, before AddEffect, because adding an effect may leave
                    // the reference to this one dangling.
                    const int rider = effect.target;
                    Effect& mark = AddEffect(EffectKind::WineDizziness, 2);
                    mark.rider = rider;
                    mark.upright = true;
                    mark.at = roles[rider].head();
                    roles[rider].AddBuff(Buff::Make(BuffKind::Dizziness));
                } else {
                    target.AddBuff(Buff::Make(BuffKind::Freeze));
                    // Life is compared with the age since release, so the flight time is added in.
                    // The net then lies for 3 seconds, as long as Freeze lasts.
                    effect.life = effect.age + 3;
                }
            }
            break;
        case EffectKind::Cleaner: effect.localRotation += effect.spin * kStep; break;
        default: break;
    }
}

void Match::StepEffects(float frameTime) {
    stepClock += frameTime;
    // The remainder carries over to the next frame: a frame of 0.05 runs two steps and keeps 0.01,
    // so flights cover the same ground at different frame rates.
    while (stepClock >= kStep) {
        stepClock -= kStep;
        // A flight may add an effect: walk by index.
        for (size_t i = 0; i < effects.size(); ++i) FlightStep(effects[i]);
    }
    for (Effect& effect : effects) {
        effect.age += frameTime;
        if (effect.grows) {
            // At age 0.25 the scale is half of fullScale. From shrinkAt on, the shrinking value
            // replaces the growing one.
            float scale = std::min(1.f, effect.age / 0.5f);
            if (effect.age >= effect.shrinkAt) scale = std::max(0.f, 1 - (effect.age - effect.shrinkAt) / 0.5f);
            effect.scale = scale * effect.fullScale;
        }
        if (effect.kind == EffectKind::Glue) {
            // Fades in over half a second, holds until age 3, when an unextended Slowdown ends,
            // and is gone at 3.5.
            effect.alpha =
                effect.age < 3 ? std::min(1.f, effect.age / 0.5f) : std::max(0.f, 1 - (effect.age - 3) / 0.5f);
            effect.white = effect.age < 3 ? 1 : effect.alpha;
        }
        // For a rocket, rider means the snake that fired it, and FlightStep alone sets its place.
        if (effect.rider >= 0 && effect.rider < static_cast<int>(roles.size()) && effect.kind != EffectKind::Rocket) {
            const Snake& rider = roles[effect.rider];
            if (effect.upright) {
                effect.at = rider.head();
            } else {
                const float turn = rider.rotation * kDegToRad;
                // Rotates the offset with the head. With the rider at 90 degrees, (0, -10) becomes
                // (10, 0), which lies ahead of it, since a snake travels at rotation - 90.
                const Vec2 local{effect.local.x * std::cos(turn) - effect.local.y * std::sin(turn),
                                 effect.local.x * std::sin(turn) + effect.local.y * std::cos(turn)};
                effect.at = rider.head() + local;
                effect.rotation = rider.rotation + effect.localRotation;
            }
        }
    }
    std::erase_if(effects, [](const Effect& effect) { return effect.age >= effect.life; });
}

void Match::Eat(Snake& snake) {
    for (Food& food : foods) {
        // An eaten piece stays in the list while it flies to the eater, so it has to be skipped or
        // it would feed a snake again.
        if (food.eaten) continue;
        if (glm::distance(food.at, snake.head()) > snake.currentStatus.eatRa + food.radius()) continue;
        food.eaten = true;
        food.eatenAt = snake.head();
        snake.targetNodeCount += kFoodWords[food.kind] == snake.favorite ? 2 : 1;
    }
}

void Match::StepSnake(int index, float frameTime) {
    Snake& snake = roles[index];
    snake.Move(frameTime);
    Eat(snake);
    const Vec2 head = snake.head();
    // The checks below read the head afresh, so after a death here they test the respawn point.
    if (std::abs(head.x) > kDeadLine || std::abs(head.y) > kDeadLine) snake.Death(random);
    // Into another snake's body: one death, however many segments it touches.
    bool crashed = false;
    for (int other = 0; other < static_cast<int>(roles.size()) && !crashed; ++other) {
        if (other == index) continue;
        const std::vector<Piece>& body = roles[other].nodes;
        // Starts after the head and stops before the tail, so a snake of two pieces has nothing to
        // crash into.
        for (size_t i = 1; i + 1 < body.size() && !crashed; ++i)
            crashed = glm::distance(body[i].at, snake.head()) < kCrashReach + kSegmentRadius;
    }
    if (crashed) snake.Death(random);
    // Head to head: both die in this one step.
    std::vector<int> met;
    for (int other = 0; other < static_cast<int>(roles.size()); ++other)
        if (other != index && glm::distance(roles[other].head(), snake.head()) < kHeadReach) met.push_back(other);
    // The heads met are collected first, because Death moves this snake's head and would spoil the
    // remaining comparisons.
    if (!met.empty()) {
        snake.Death(random);
        for (int other : met) roles[other].Death(random);
    }
    // Goes backwards so that an erase shifts only buffs already handled.
    for (int i = static_cast<int>(snake.Buffs.size()) - 1; i >= 0; --i) {
        snake.Buffs[i].timeRemain -= frameTime;
        if (snake.Buffs[i].timeRemain < 0) {
            snake.Buffs.erase(snake.Buffs.begin() + i);
            snake.UpdateCurrentStatus();
        }
    }
    if (snake.skill0) snake.skill0->CdRemain -= frameTime;
    if (snake.skill1) snake.skill1->CdRemain -= frameTime;
}

// Later rules overwrite earlier ones: keep straight on, then the nearest thing in sight, then
// close rivals, then the edge of the arena.
float Match::SteerComputer(int index) {
    Snake& me = roles[index];
    const Vec2 head = me.head();
    float target = Wrapped(me.rotation);
    // The nearest thing in sight that is not its own: food to go for, another body to turn from.
    float nearest = kLookReach;
    std::optional<Vec2> sight;
    bool food = false;
    // nearest carries over into the search through bodies, so food and segments compete on
    // distance alone.
    for (const Food& piece : foods) {
        const float d = glm::distance(piece.at, head);
        if (!piece.eaten && d < nearest) nearest = d, sight = piece.at, food = true;
    }
    for (int other = 0; other < static_cast<int>(roles.size()); ++other) {
        if (other == index) continue;
        const std::vector<Piece>& body = roles[other].nodes;
        for (size_t i = 1; i + 1 < body.size(); ++i) {
            const float d = glm::distance(body[i].at, head);
            if (d < nearest) nearest = d, sight = body[i].at, food = false;
        }
    }
    // Travel is at rotation - 90, so adding 90 heads straight for the point and subtracting 90
    // heads straight away from it.
    if (sight) target = AngleTo(head, *sight) + (food ? 90.f : -90.f);
    // Each rival in sight overwrites the target, so the last in ranking order decides. A strictly
    // longer one is fled; one of equal or smaller length is chased with both skills, where Release
    // ignores a skill still cooling down.
    for (int other : ranking) {
        if (other == index) continue;
        const Snake& rival = roles[other];
        if (glm::distance(rival.head(), head) >= kLookReach) continue;
        const float alpha = AngleTo(head, rival.head());
        if (rival.targetNodeCount > me.targetNodeCount) {
            target = alpha - 90;
        } else {
            if (me.skill0) Release(index, *me.skill0);
            if (me.skill1) Release(index, *me.skill1);
            target = alpha + 90;
        }
    }
    // Starts at 280 from the middle, which leaves 90 units to turn before the deadly line. The
    // targets send the snake up, down, right and left in that order, and in a corner the vertical
    // turn comes first.
    if (head.y - 20 < -kTurnBack)
        target = 180;
    else if (head.y + 20 > kTurnBack)
        target = 0;
    else if (head.x - 20 < -kTurnBack)
        target = 90;
    else if (head.x + 20 > kTurnBack)
        target = -90;
    return target;
}

void Match::Step(float frameTime, const UserInput& input) {
    if (running && !roles.empty()) {
        if (input.turnTo) user().Turn(*input.turnTo);
        // At most one skill is tried a frame. With both pressed the first slot takes it, even
        // while it is cooling down.
        if (input.skill0 && user().skill0)
            Release(0, *user().skill0);
        else if (input.skill1 && user().skill1)
            Release(0, *user().skill1);
        for (int i = 1; i < static_cast<int>(roles.size()); ++i) roles[i].Turn(SteerComputer(i));
    }
    // Runs after the match too: without steering, the snakes glide on along their last rotation.
    for (int i = 0; i < static_cast<int>(roles.size()); ++i) StepSnake(i, frameTime);
    for (Snake& snake : roles)
        for (snake.growClock += frameTime; snake.growClock >= kGrowEvery; snake.growClock -= kGrowEvery)
            snake.GrowPass();
    // Comes after the snakes' steps so that riding pictures are placed on this frame's heads.
    StepEffects(frameTime);
    for (Food& food : foods)
        if (food.eaten) food.eatenFor += frameTime;
    std::erase_if(foods, [](const Food& food) { return food.eaten && food.eatenFor >= kEatSeconds; });
    if (!running) return;
    // The clock runs down even when the arena is full, so no backlog builds up. children()
    // includes the 8 templates, so spawning stops at 202 pieces, eaten ones still in flight
    // included.
    for (foodClock += frameTime; foodClock >= kFoodEvery; foodClock -= kFoodEvery)
        if (children() < kMostChildren) SpawnFood();
    for (rankClock += frameTime; rankClock >= kRankEvery; rankClock -= kRankEvery) SortRanking();
    gameTimeRemain -= frameTime;
    // GameOver clears running, so later frames return above and the match ends only once.
    if (gameTimeRemain <= 0) GameOver();
}

}  // namespace orvanta::snake_arena
