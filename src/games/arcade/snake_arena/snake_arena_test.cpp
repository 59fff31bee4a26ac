#include "core/startup/loading.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "mainscene/frame/frame_actions.h"
#include "rules.h"
#include "snake_game.h"
#include "stereo/stereo_controller.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::snake_arena {
namespace {

// One step of a sixtieth of a second. The loops below count time in these steps: 30 are half a
// second and 60 * 4 are four seconds.
constexpr float kFrame = 1.f / 60;

/// A snake alone, at the origin, heading down (rotation 0), with its body grown to `length` objects.
Snake Alone(int role = 0) {
    Snake snake;
    snake.Init(role, "me", 0, 1, {0, 0}, 0);
    return snake;
}

/// A match with its snakes placed far apart, no food and no steering, so that a test sets up only what it needs.
Match Quiet(uint64_t seed = 3) {
    // Start fills the match with its six snakes and its food, and only then is it emptied and
    // rearranged; in the other order Start would put everything back.
    Match match(seed);
    match.Start(0, "me", 0, 1);
    // Step still moves and grows the snakes, lets them eat and carries effects along while this is
    // false, and the tests rely on that.
    match.running = false;
    match.foods.clear();
    for (int i = 0; i < static_cast<int>(match.roles.size()); ++i) {
        Snake& snake = match.roles[i];
        // The snakes stand in a row at y 200 with x at -200, -120, -40, 40, 120 and 200. All head
        // right at one speed, so the gaps of 80 last until a test moves or stops one.
        const Vec2 at{-200.f + 80.f * static_cast<float>(i), 200};
        // Each snake keeps its own role, name and skills through the second Init. An empty skill
        // slot is handed over as -1, because reading its kind would dereference an empty value.
        snake.Init(snake.role, snake.name, snake.skill0 ? static_cast<int>(snake.skill0->kind) : -1,
                   snake.skill1 ? static_cast<int>(snake.skill1->kind) : -1, at, 90);
    }
    return match;
}

// The next tool is the following number from 0 to 6, wrapped round, and stepped once more if the
// other slot holds it.
TEST(SnakeArenaRules, TheLobbyNeverGivesBothSlotsOneSkill) {
    struct Case {
        int current, other, next;
    };
    // Two cases need both rules at once: 5 beside 6 passes the taken 6 and wraps to 0, while 6
    // beside 0 wraps to the taken 0 and goes on to 1.
    for (const Case& c :
         {Case{0, 1, 2}, Case{0, 3, 1}, Case{5, 6, 0}, Case{6, 0, 1}, Case{6, 3, 0}, Case{4, 5, 6}, Case{1, 0, 2}})
        EXPECT_EQ(NextTool(c.current, c.other), c.next) << c.current << " beside " << c.other;
    // The 42 pairs of different tools are all tried. Equal pairs are left out, since the lobby
    // must never reach one.
    for (int current = 0; current < 7; ++current)
        for (int other = 0; other < 7; ++other)
            if (other != current) {
                const int next = NextTool(current, other);
                EXPECT_NE(next, other);
                EXPECT_GE(next, 0);
                EXPECT_LT(next, 7);
            }
}

TEST(SnakeArenaRules, BuffsAddUpAndTheSameOneLastsLonger) {
    Snake snake = Alone();
    snake.AddBuff(Buff::Make(BuffKind::Slowdown));
    // The base speeds are 30 and 3, and the slowdown takes a fifth of the base from each: 30 - 6 =
    // 24 and 3 - 0.6 = 2.4.
    EXPECT_FLOAT_EQ(snake.currentStatus.moveSpeed, 24);
    EXPECT_FLOAT_EQ(snake.currentStatus.rotateSpeed, 2.4f);
    snake.AddBuff(Buff::Make(BuffKind::Slowdown));
    ASSERT_EQ(snake.Buffs.size(), 1u);
    EXPECT_FLOAT_EQ(snake.Buffs[0].timeRemain, 6) << "a second slowdown lengthens the first by 3 s";
    EXPECT_FLOAT_EQ(snake.currentStatus.moveSpeed, 24) << "and does not slow it further";
    snake.AddBuff(Buff::Make(BuffKind::SleepUp));
    // Shares of the base are added, not multiplied: 30 * (1 - 0.2 + 1) = 54, where multiplying
    // would give 30 * 0.8 * 2 = 48. Turning follows the same sum, 3 * 1.8 = 5.4.
    EXPECT_FLOAT_EQ(snake.currentStatus.moveSpeed, 54);
    EXPECT_FLOAT_EQ(snake.currentStatus.rotateSpeed, 5.4f);
    snake.AddBuff(Buff::Make(BuffKind::Eat));
    EXPECT_FLOAT_EQ(snake.currentStatus.eatRa, 25);
    snake.ClearDeBuff();
    ASSERT_EQ(snake.Buffs.size(), 1u) << "the speed-up counts as a debuff";
    EXPECT_EQ(snake.Buffs[0].kind, BuffKind::Eat);
    // With both speed buffs gone the speed is back at its base, so clearing has to work the status
    // out again and not just shorten the list.
    EXPECT_FLOAT_EQ(snake.currentStatus.moveSpeed, 30);
}

TEST(SnakeArenaRules, AnInvincibleSnakeRefusesEveryDebuffButNotTheRocket) {
    Match match = Quiet();
    Snake& me = match.roles[1];
    me.AddBuff(Buff::Make(BuffKind::Invincible));
    for (BuffKind kind : {BuffKind::Slowdown, BuffKind::Freeze, BuffKind::Dizziness, BuffKind::SleepUp})
        me.AddBuff(Buff::Make(kind));
    // The one buff left is the invincibility itself.
    EXPECT_EQ(me.Buffs.size(), 1u);
    me.targetNodeCount = 30;
    Snake& shooter = match.roles[0];
    // The shooter stands 10 from its target, nearer than the 80 between neighbours in the row, so
    // the rocket picks this snake.
    shooter.nodes.front().at = me.head() + Vec2{10, 0};
    // The second value is the cooldown left. Below zero the skill is ready at once; at exactly
    // zero it is not.
    shooter.skill0 = Skill{SkillKind::Rocket, -1};
    ASSERT_TRUE(match.Release(0, *shooter.skill0));
    const int deaths = me.deaths;
    // The loop ends at the first death, so later steps cannot add another, and 120 frames give the
    // one-second flight twice the time it needs.
    for (int frame = 0; frame < 120 && me.deaths == deaths; ++frame) {
        // Both snakes are held in place so that they neither part nor collide, which would be a
        // death without the rocket. The flag is set again before each step.
        shooter.currentStatus.canMove = me.currentStatus.canMove = false;
        match.Step(kFrame, {});
    }
    EXPECT_EQ(me.deaths, deaths + 1) << "the rocket rises 20 and falls 20 at 40 a second: a second";
    // Half of 30 plus one, the same cut as any other death.
    EXPECT_EQ(me.targetNodeCount, 16);
}

TEST(SnakeArenaRules, DeathHalvesTheBodyButNeverBelowSeven) {
    RandomSource random(1);
    // The new target is half the old one, rounded down, plus one, and at least 7: 61 gives 30 + 1
    // = 31, while 8 gives 4 + 1 = 5 and is lifted to 7. A target already under 7, such as 3, is
    // raised too.
    for (const auto& [before, after] :
         {std::pair{8, 7}, std::pair{7, 7}, std::pair{30, 16}, std::pair{3, 7}, std::pair{61, 31}}) {
        Snake snake = Alone();
        snake.targetNodeCount = before;
        // A new snake has two objects, and five passes take it up to 7 where its target allows.
        // Without them the check for two objects after death would prove nothing.
        for (int i = 0; i < 5; ++i) snake.GrowPass();
        snake.AddBuff(Buff::Make(BuffKind::Eat));
        snake.Death(random);
        EXPECT_EQ(snake.targetNodeCount, after) << before;
        EXPECT_EQ(snake.currentNodeCount, 2);
        EXPECT_EQ(snake.nodes.size(), 2u);
        EXPECT_TRUE(snake.Buffs.empty());
        // Death must drop the effect of the buffs as well as the buffs, or the snake would come
        // back with the wider eating radius.
        EXPECT_EQ(snake.currentStatus, snake.baseStatus);
        EXPECT_LE(std::abs(snake.head().x), kSpawnHalf);
        EXPECT_LE(std::abs(snake.head().y), kSpawnHalf);
    }
}

TEST(SnakeArenaRules, ANewSnakeGrowsToSevenInFiveHalfSecondsAndFollowsItsTrail) {
    Match match = Quiet();
    const Snake& me = match.user();
    EXPECT_EQ(me.nodes.size(), 2u);
    // One frame short of the first half second, so the body must still be at its starting two
    // objects.
    for (int frame = 0; frame < 29; ++frame) match.Step(kFrame, {});
    EXPECT_EQ(me.nodes.size(), 2u);
    // 29 + 122 = 151 frames. The fifth segment is due at 2.5 s, which is frame 150, and one frame
    // is spare for rounding in the summed time.
    for (int frame = 0; frame < 30 * 4 + 2; ++frame) match.Step(kFrame, {});
    EXPECT_EQ(me.nodes.size(), 7u);
    EXPECT_EQ(me.currentNodeCount, 7);
    for (int frame = 0; frame < 60; ++frame) match.Step(kFrame, {});
    EXPECT_EQ(me.nodes.size(), 7u) << "no further than its target";
    // Each segment stands four trail points behind the one before it: 2 units at 30 a second.
    for (size_t i = 1; i < me.nodes.size(); ++i)
        EXPECT_NEAR(glm::distance(me.nodes[i].at, me.nodes[i - 1].at), 2, 1e-3f) << i;
    // 7 segments * 4 points * 2 = 56. The snake has moved for 211 frames by now, so older points
    // must have been dropped; otherwise the trail would grow for the whole match.
    EXPECT_EQ(me.positions.size(), 56u) << "the trail keeps twice the segments' spacing of the target length";
}

TEST(SnakeArenaRules, AtDoubleSpeedSegmentsFollowEverySecondPointAndKeepTheirSpacing) {
    struct Case {
        BuffKind buff;
        int nodeDis;
    };
    // The spacing stays 2 units, so the number of trail points depends on the distance covered in
    // a frame: 60 a second is 1 unit and 2 points, 24 is 0.4 and 5 points, and an unchanged 30 is
    // 0.5 and 4 points.
    for (const Case& c : {Case{BuffKind::SleepUp, 2}, Case{BuffKind::Slowdown, 5}, Case{BuffKind::Eat, 4}}) {
        Snake snake = Alone();
        snake.AddBuff(Buff::Make(c.buff));
        for (int frame = 0; frame < 30; ++frame) snake.Move(kFrame);
        EXPECT_EQ(snake.currentNodeDis, c.nodeDis);
    }
}

TEST(SnakeArenaRules, FoodAddsOneAndTheFavouriteTwo) {
    Match match = Quiet();
    Snake& me = match.user();  // role 0 likes pizza
    // The pieces lie straight ahead and within eating reach, so the first step catches all three.
    const Vec2 ahead = me.head() + me.Travel() * 4.f;
    for (int kind : {0, 1, 0}) {
        Food food;
        food.kind = kind;
        food.at = ahead;
        match.foods.push_back(food);
    }
    match.Step(kFrame, {});
    // The target rises as soon as a piece is caught, before the piece has flown in and before the
    // body has grown.
    EXPECT_EQ(me.targetNodeCount, 7 + 2 + 1 + 2) << "three pieces in one frame";
    EXPECT_EQ(match.foods.size(), 3u) << "they fly in for half a second";
    // 32 frames in all: enough for the half-second flight to end and for one growth at frame 30,
    // but not for a second at frame 60.
    for (int frame = 0; frame < 31; ++frame) match.Step(kFrame, {});
    EXPECT_TRUE(match.foods.empty());
    EXPECT_EQ(me.nodes.size(), 3u) << "the body catches up at one segment per half second";
}

TEST(SnakeArenaRules, ASnakeThatHeadsForAPieceGetsItWhereverItLies) {
    // Beside the head, where the snake can only circle it, behind it, and ahead off its line.
    for (const Vec2& offset : {Vec2{9.5f, 0}, Vec2{-9.5f, 0}, Vec2{6, -3}, Vec2{-4, 4}, Vec2{0, 12}, Vec2{25, -30}}) {
        Match match = Quiet();
        Snake& me = match.user();  // heading down
        Food food;
        // Kind 1 is not this role's favourite, so one piece takes the target from 7 to exactly 8.
        food.kind = 1;
        food.at = me.head() + offset;
        match.foods.push_back(food);
        int frames = 0;
        // Four seconds are allowed, and a changed target ends the loop early. A snake that circled
        // the piece without reaching it would run out of frames and fail the check below.
        for (; frames < 60 * 4 && me.targetNodeCount == 7; ++frames) {
            // Rotation 0 points down and 90 points right, while AngleOf counts from the right,
            // hence the 90 added. The direction is renewed each frame because the head keeps
            // moving.
            me.Turn(AngleOf(food.at - me.head()) + 90);
            match.Step(kFrame, {});
        }
        EXPECT_EQ(me.targetNodeCount, 8) << "food at " << offset.x << ", " << offset.y;
    }
}

TEST(SnakeArenaRules, ACrashIntoThreeSegmentsIsOneDeathAndLeavingTheArenaIsAnother) {
    Match match = Quiet();
    Snake& other = match.roles[1];
    // The pieces go in before the last one, so the head stays at the front and the tail at the
    // end. They lie 0, 1 and 2 above the head, close enough for one head to touch several.
    for (int i = 0; i < 3; ++i) other.nodes.insert(other.nodes.end() - 1, Piece{other.head() + Vec2{0, 1.f * i}});
    Snake& me = match.user();
    me.nodes.front().at = other.head() + Vec2{1, -1};
    me.rotation = 90;
    // Only the player's snake is stepped, so the other one stays exactly where it was placed.
    match.StepSnake(0, kFrame);
    EXPECT_EQ(me.deaths, 1);
    // The first death has moved the snake elsewhere, so its place is set again. At 30 a second one
    // frame adds 0.5, which takes x from 369.9 to 370.4 and over the line.
    me.nodes.front().at = {369.9f, 0};
    me.rotation = 90;  // heading right, out
    match.StepSnake(0, kFrame);
    EXPECT_EQ(me.deaths, 2);
}

TEST(SnakeArenaRules, HeadOnBothSnakesDieInOneStep) {
    Match match = Quiet();
    Snake& a = match.roles[1];
    Snake& b = match.roles[2];
    a.nodes.front().at = {0, 0};
    b.nodes.front().at = {1, 0.5f};
    // Without movement the heads stay about 1.1 apart for the whole step.
    a.currentStatus.canMove = b.currentStatus.canMove = false;
    // Snake 2 gets no step of its own, so its death has to come from this one. If only the stepped
    // snake died, the other would find nobody left to collide with on its turn.
    match.StepSnake(1, kFrame);
    EXPECT_EQ(a.deaths, 1);
    EXPECT_EQ(b.deaths, 1);
    EXPECT_NE(a.head(), b.head()) << "one random stream: two places";
}

TEST(SnakeArenaRules, SkillsAreReadyOneFrameAfterTheStartAndSpendTheirCooldownWithoutATarget) {
    Match match = Quiet();
    Snake& me = match.user();
    me.skill0 = Skill{SkillKind::Net};
    me.skill1 = Skill{SkillKind::Glue};
    EXPECT_FALSE(match.Release(0, *me.skill0)) << "at 0 it is not ready";
    match.Step(kFrame, {});
    ASSERT_TRUE(me.skill0->ready());
    // The nearest snake is 80 away, beyond the net's reach of 50. Release still returns true,
    // because its result says that the skill was ready and used, not that it hit.
    EXPECT_TRUE(match.Release(0, *me.skill0));
    EXPECT_FLOAT_EQ(me.skill0->CdRemain, 10) << "nobody within 50: the cooldown is spent";
    EXPECT_TRUE(match.effects.empty());
    // With no other snake, the glue finds no one and does nothing.
    match.roles.resize(1);
    match.Step(kFrame, {});
    // The reference to the player's snake is still good, since cutting the list down to one leaves
    // its first element in place.
    EXPECT_TRUE(match.Release(0, *me.skill1));
    EXPECT_FLOAT_EQ(me.skill1->CdRemain, 10);
    EXPECT_TRUE(match.effects.empty());
}

TEST(SnakeArenaRules, TheNetFreezesItsTargetWhichNeitherMovesNorTurns) {
    Match match = Quiet();
    Snake& me = match.user();
    Snake& target = match.roles[1];
    // The target starts 30 ahead and swims on in the same direction, so the net closes in at 100 -
    // 30 = 70 a second and needs about 26 frames.
    target.nodes.front().at = me.head() + Vec2{30, 0};
    me.skill0 = Skill{SkillKind::Net, -1};
    match.Release(0, *me.skill0);
    ASSERT_EQ(match.effects.size(), 1u);
    int frames = 0;
    while (!target.Has(BuffKind::Freeze) && frames < 120) {
        // The shooter stays behind while the net flies; the flag is set again before every step.
        me.currentStatus.canMove = false;
        match.Step(kFrame, {});
        ++frames;
    }
    ASSERT_TRUE(target.Has(BuffKind::Freeze));
    EXPECT_NEAR(frames, 60 * 30 / 70.f, 3) << "it flies at 100 a second after a snake that swims away at 30";
    const Vec2 at = target.head();
    const float rotation = target.rotation;
    target.Turn(rotation + 90);
    // A second of steps after a turn was asked for. Place and rotation are compared exactly, so
    // even a small drift would show.
    for (int frame = 0; frame < 60; ++frame) match.StepSnake(1, kFrame);
    EXPECT_EQ(target.head(), at);
    EXPECT_EQ(target.rotation, rotation);
}

TEST(SnakeArenaRules, TheGlueSlowsTheNearestAndFadesInAndOut) {
    Match match = Quiet();
    Snake& me = match.user();
    match.roles[2].nodes.front().at = me.head() + Vec2{100, 0};
    // The nearest of the others: snake 1 stands at 80 and snake 2 at 100. At 60 it is also out of
    // the net's reach, so the glue works at a longer range.
    match.roles[3].nodes.front().at = me.head() + Vec2{60, 0};
    me.skill0 = Skill{SkillKind::Glue, -1};
    match.Release(0, *me.skill0);
    EXPECT_TRUE(match.roles[3].Has(BuffKind::Slowdown));
    ASSERT_EQ(match.effects.size(), 1u);
    EXPECT_EQ(match.effects[0].alpha, 0);
    for (int frame = 0; frame < 60; ++frame) match.Step(kFrame, {});
    ASSERT_EQ(match.effects.size(), 1u);
    EXPECT_FLOAT_EQ(match.effects[0].alpha, 1);
    // 210 frames, or 3.5 s: the glue has faded out completely but still exists until its four
    // seconds are over.
    for (int frame = 0; frame < 150; ++frame) match.Step(kFrame, {});
    EXPECT_NEAR(match.effects[0].alpha, 0, 1e-4f);
    // 242 frames, two past the four seconds, to leave room for rounding.
    for (int frame = 0; frame < 32; ++frame) match.Step(kFrame, {});
    EXPECT_TRUE(match.effects.empty()) << "gone after 4 s";
}

TEST(SnakeArenaRules, AComputerSnakeChasesAnEqualAndFiresBothSkillsButFleesALongerOne) {
    Match match = Quiet();
    Snake& ai = match.roles[1];
    ai.nodes.front().at = {0, 0};
    ai.skill0 = Skill{SkillKind::Shoe, -1};
    ai.skill1 = Skill{SkillKind::Cleaner, -1};
    Snake& rival = match.roles[2];
    rival.nodes.front().at = {20, 0};
    // The call does more than return a rotation: it also releases the computer snake's skills,
    // which the next two checks rely on. Both bodies have a target of 7, and equal length counts
    // as prey.
    EXPECT_FLOAT_EQ(match.SteerComputer(1), 90) << "towards it, to the right";
    EXPECT_FALSE(ai.skill0->ready());
    EXPECT_FALSE(ai.skill1->ready());
    // One more than the 7 of the computer snake is enough to turn the chase into flight.
    rival.targetNodeCount = 8;
    EXPECT_FLOAT_EQ(match.SteerComputer(1), -90) << "away from it";
    rival.nodes.front().at = {200, 0};
    ai.nodes.front().at = {-285, 0};
    // The rival is still longer and still to the right, so fleeing from it would give -90 again.
    // The answer of 90 shows the wall deciding.
    EXPECT_FLOAT_EQ(match.SteerComputer(1), 90) << "back from the left wall";
}

TEST(SnakeArenaRules, TheMatchSpawnsFoodRanksEveryThreeSecondsAndEndsAfterNinety) {
    // Several seeds, because food, computer snakes and new places after death are random and the
    // limits must hold for each of them.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Match match(seed);
        match.Start(0, "me", 0, 1);
        EXPECT_EQ(match.roles.size(), 6u);
        EXPECT_EQ(match.foods.size(), 30u);
        for (const Food& food : match.foods) {
            EXPECT_LE(std::abs(food.at.x), kSpawnHalf);
            EXPECT_GE(food.scale, 0.1f);
            EXPECT_LE(food.scale, 0.15f);
        }
        for (size_t i = 1; i < match.roles.size(); ++i) {
            const Snake& ai = match.roles[i];
            ASSERT_TRUE(ai.skill0 && ai.skill1);
            EXPECT_NE(ai.skill0->kind, ai.skill1->kind);
            EXPECT_LT(ai.role, 8);
        }
        int frames = 0;
        while (match.running) {
            match.Step(kFrame, {});
            ++frames;
            for (const Snake& snake : match.roles) {
                // A snake that crosses the line dies and is placed inside again within the same
                // step, so no head is seen beyond it between steps.
                ASSERT_LE(std::abs(snake.head().x), kDeadLine) << "past the line a snake comes back inside";
                ASSERT_LE(std::abs(snake.head().y), kDeadLine);
                // The count and the list of pieces are kept separately and must agree after every
                // frame, including one with a death or a growth.
                ASSERT_EQ(static_cast<int>(snake.nodes.size()), snake.currentNodeCount);
                ASSERT_LE(snake.currentNodeCount, std::max(snake.targetNodeCount, 2));
            }
        }
        EXPECT_NEAR(frames, 90 * 60, 1);
        // 90 / 3 = 30 sorts, but the last falls due just as time runs out and rounding may drop
        // it, so 29 or 30 are accepted, plus the one at the end.
        EXPECT_GE(match.sorts, 29 + 1) << "every 3 s, and once more at the end";
        EXPECT_LE(match.sorts, 30 + 1);
        // The ranking holds indices into the snakes, longest first, and neighbours may be equally
        // long.
        for (size_t i = 1; i < match.ranking.size(); ++i)
            EXPECT_GE(match.roles[match.ranking[i - 1]].targetNodeCount, match.roles[match.ranking[i]].targetNodeCount);
        const size_t foods = match.foods.size();
        match.Step(kFrame, {});
        // The number may still fall, as pieces already caught finish flying in.
        EXPECT_LE(match.foods.size(), foods) << "no food after the end";
    }
}

TEST(SnakeArenaRules, MedalsNeedMoreThanTwentyFortyAndSixty) {
    Match match = Quiet();
    for (const auto& [length, medals] :
         {std::pair{20, std::array{false, false, false}}, std::pair{21, std::array{true, false, false}},
          std::pair{41, std::array{true, true, false}}, std::pair{61, std::array{true, true, true}}}) {
        // Medals follow the target length, so setting it is enough; the body need not have grown.
        match.user().targetNodeCount = length;
        EXPECT_EQ(match.Medals(), medals) << length;
    }
}

TEST(SnakeArenaRules, TheFinalRankIsSortedAtTheEnd) {
    Match match = Quiet();
    match.SortRanking();
    match.user().targetNodeCount = 50;
    // The earlier order was made while all snakes had a target of 7. Ending the match sorts once
    // more, so the rank takes the 50 into account.
    match.GameOver();
    EXPECT_EQ(match.Rank(), 1);
}

// Against a stand-in of the frame

class SnakeWorld : public GameWorldTest {
protected:
    // The time scale is shared by all tests and one of them stops it, so each starts from normal
    // speed.
    void SetUp() override { Time::scale = 1; }
    // Usable only after the arena has been opened, as the instance is dereferenced without a
    // check.
    static DragonAndSnakeGame& game() { return *DragonAndSnakeGame::Instance; }
    Node lobby() const { return root_.Find("Canvas/lobby"); }
    Node gameui() const { return root_.Find("Canvas/gameui"); }
    // Has to come first in a test: the lookups above search below the root that is set here.
    void OpenArena() { root_ = Open("snake_arena"); }
    /// Plays with the bot until the match is over, and says how many frames it took.
    static int PlayToTheEnd() {
        const kit::Bot& bot = *kit::BotOf("snake_arena");
        int frames = 0;
        // The limit of 100 s lies past the 90 s of a match, so a match that never ends fails a
        // check on the frame count instead of hanging the run.
        for (; frames < 60 * 100 && game().match.running; ++frames) {
            // The bot may have no move to make. The frame runs all the same, and the pointer stays
            // where it last was.
            if (const auto move = bot(); move && move->kind == kit::BotMove::Kind::Drag)
                PostInput(input_event::MouseMove{move->to});
            RunFrames(1);
        }
        return frames;
    }
    static std::vector<bool> MedalsShown() {
        std::vector<bool> shown;
        for (int i = 1; i <= 3; ++i) shown.push_back(game().gameOverPanel.ChildAt(i).active());
        return shown;
    }

    Node root_;
};

TEST_F(SnakeWorld, TheLobbyChangesRoleAndSkillsAndStartsAMatchThatCountsTrainingTime) {
    OpenArena();
    EXPECT_TRUE(play.begun);
    EXPECT_FALSE(play.trainingClock) << "not in the lobby";
    EXPECT_TRUE(lobby().active());
    EXPECT_FALSE(gameui().active());
    EXPECT_FALSE(game().node().active());
    const auto& chooser = lobby().Get<DragonAndSnakeLobby>();
    EXPECT_EQ(chooser.roleIndex, 0);
    EXPECT_TRUE(lobby().Find("RoleShow").ChildAt(0).active());
    for (int press = 0; press < 8; ++press) Tap(lobby().Find("RoleShow"));
    EXPECT_EQ(chooser.roleIndex, 0) << "round all eight";
    Tap(lobby().Find("RoleShow"));
    Tap(lobby().Find("RoleShow"));
    EXPECT_EQ(chooser.roleIndex, 2);
    EXPECT_TRUE(lobby().Find("RoleShow").ChildAt(2).active());
    EXPECT_FALSE(lobby().Find("RoleShow").ChildAt(0).active());
    EXPECT_TRUE(lobby().Find("Foods").ChildAt(2).active());
    // This slot goes first, while the other still holds 0 and is not in the way. Once it has left
    // 1, the other slot can count 1, 2, 3, 4, 5 without skipping any.
    for (int press = 0; press < 5; ++press) Tap(lobby().Find("ToolShow1"));  // 1 to 6
    EXPECT_EQ(chooser.tool1Index, 6);
    for (int press = 0; press < 5; ++press) Tap(lobby().Find("ToolShow"));  // 0 to 5
    EXPECT_EQ(chooser.tool0Index, 5);
    Tap(lobby().Find("ToolShow"));
    EXPECT_EQ(chooser.tool0Index, 0) << "past the other slot's 6";
    Tap(lobby().Find("Help"));
    EXPECT_TRUE(lobby().Find("HowToPlay").active());
    Tap(lobby().Find("HowToPlay/Button"));
    EXPECT_FALSE(lobby().Find("HowToPlay").active());

    EXPECT_FLOAT_EQ(root_.Find("Canvas").Get<AudioSource>().volume, FrameActions::sound_music())
        << "the music plays at the user's music volume";
    Tap(lobby().Find("Close"));
    EXPECT_EQ(play.leaves, 1) << "back to the game list through the frame";

    Tap(lobby().Find("Single"));
    EXPECT_TRUE(play.trainingClock);
    EXPECT_FALSE(lobby().active());
    EXPECT_TRUE(gameui().active());
    EXPECT_TRUE(game().node().active());
    EXPECT_EQ(Preferences::GetInt(kRoleKey), 2);
    EXPECT_EQ(Preferences::GetInt(kTool0Key), 0);
    EXPECT_EQ(Preferences::GetInt(kTool1Key), 6);
    const Match& match = game().match;
    ASSERT_EQ(match.roles.size(), 6u);
    EXPECT_EQ(match.user().role, 2);
    EXPECT_EQ(match.user().skill1->kind, SkillKind::Net);
    // The icons are children in the order of the tool numbers, so the chosen number picks the one
    // shown and the default 1 must be hidden.
    EXPECT_TRUE(gameui().Find("Button_Tool0").ChildAt(0).active());
    EXPECT_TRUE(gameui().Find("Button_Tool1").ChildAt(6).active());
    EXPECT_FALSE(gameui().Find("Button_Tool1").ChildAt(1).active());
    RunFrames(2);
    EXPECT_EQ(root_.Find("game").childCount(), 8 + 30) << "the templates and 30 pieces of food";
    // Two frames after the start a little less than 90 s remains, and the display cuts off the
    // fraction: 89.97 s reads 01:29.
    EXPECT_EQ(gameui().Find("Time").Get<Text>().text, "01:29");
    EXPECT_EQ(gameui().Find("Rank/Image").ChildAt(3).Get<Text>().color, (Color{1, 0, 0, 1}));
}

TEST_F(SnakeWorld, TheBotPlaysNinetySecondsToTheResultAndBackToTheLobbyAndASecondMatch) {
    OpenArena();
    Tap(lobby().Find("Single"));
    const int frames = PlayToTheEnd();
    EXPECT_NEAR(frames, 90 * 60, 2);
    ASSERT_TRUE(game().gameOverPanel.active());
    const Match& match = game().match;
    EXPECT_GT(match.user().targetNodeCount, 7) << "the bot has eaten";
    EXPECT_EQ(game().gameOverPanel.Find("Text").Get<Text>().text, std::to_string(match.Rank()));
    EXPECT_THAT(game().gameOverPanel.Find("Text (1)").Get<Text>().text,
                testing::EndsWith(std::to_string(match.user().targetNodeCount)));
    const std::array<bool, 3> medals = match.Medals();
    EXPECT_EQ(MedalsShown(), (std::vector<bool>{medals[0], medals[1], medals[2]}));
    // The snakes go straight on, unsteered, until the result is left.
    const float rotation = match.roles[1].rotation;
    RunFrames(10);
    EXPECT_EQ(match.roles[1].rotation, rotation);

    Tap(game().gameOverPanel.Find("Button"));
    EXPECT_TRUE(lobby().active());
    EXPECT_FALSE(gameui().active());
    EXPECT_FALSE(game().node().active());
    EXPECT_FALSE(play.trainingClock);
    EXPECT_EQ(root_.Find("game").childCount(), 8) << "no food left";
    EXPECT_FALSE(root_.Find("role0") || root_.Find("role1") || root_.Find("role5")) << "no snake left";

    // A match with medals, then one without: only the new match's show.
    Tap(lobby().Find("Single"));
    // Set after the start, because starting a match gives the player a new snake. 45 passes the
    // limits of 20 and 40 but not 60, hence two medals.
    DragonAndSnakeGame::Instance->match.user().targetNodeCount = 45;
    // Less than one frame of 1/60 s, so the very next frame ends the match and shows the result.
    game().match.gameTimeRemain = 0.01f;
    RunFrames(2);
    EXPECT_EQ(MedalsShown(), (std::vector<bool>{true, true, false}));
    Tap(game().gameOverPanel.Find("Button"));
    Tap(lobby().Find("Single"));
    game().match.gameTimeRemain = 0.01f;
    RunFrames(2);
    // The new snake's target is back below 21, so medals left on from the match before would show
    // up here.
    EXPECT_EQ(MedalsShown(), (std::vector<bool>{false, false, false}));
}

TEST_F(SnakeWorld, AChildWhoSteersForTheFoodInSightSeesSomeNearlyAlwaysAndGrows) {
    OpenArena();
    const Camera& camera = *SteroController::CurrentCamera;
    const auto onScreen = [&camera](Vec2 at) {
        const Vec3 point = camera.WorldToScreen(Vec3{at, 0});
        return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(Screen::width) &&
               point.y <= static_cast<float>(Screen::height);
    };
    const kit::Bot& bot = *kit::BotOf("snake_arena");
    for (int round = 0; round < 6; ++round) {
        Tap(lobby().Find("Single"));
        const Match& match = game().match;
        int frames = 0, withFood = 0;
        for (; frames < 60 * 100 && match.running; ++frames) {
            // Adds one for each frame with at least one piece on the screen. A caught piece stays
            // in the list while it flies in, so it is left out of the count.
            withFood +=
                std::ranges::any_of(match.foods, [&](const Food& food) { return !food.eaten && onScreen(food.at); });
            if (const auto move = bot(); move && move->kind == kit::BotMove::Kind::Drag)
                PostInput(input_event::MouseMove{move->to});
            RunFrames(1);
        }
        // A full match is about 5400 frames, so food must be in view in more than 3600 of them.
        EXPECT_GT(withFood, frames * 2 / 3) << "round " << round << ": food in sight most of the time";
        EXPECT_GT(match.user().targetNodeCount, 25) << "round " << round << ": a medal for steering for the food";
        // Back to the lobby, where the next round finds its start button.
        Tap(game().gameOverPanel.Find("Button"));
    }
}

TEST_F(SnakeWorld, TheSnakeHeadsForThePointerAndItsButtonsReleaseItsSkills) {
    OpenArena();
    Tap(lobby().Find("Single"));
    RunFrames(1);
    Snake& me = game().match.user();
    const Vec2 head = me.head();
    // Worked out once and then left alone. The camera follows the head, so this fixed point on the
    // screen stays to the right of the snake and keeps it going right.
    const Vec2 right{SteroController::CurrentCamera->WorldToScreen(Vec3{head + Vec2{30, 0}, 0})};
    PostInput(input_event::MouseMove{right});
    RunFrames(90);
    EXPECT_NEAR(me.rotation, 90, 4) << "travelling right";
    // 1.5 s at 30 a second is 45 units at most; 20 leaves room for the turn at the start.
    EXPECT_GT(me.head().x, head.x + 20);
    // The camera follows the head.
    const Vec3 camera = SteroController::CurrentCamera->node().position();
    EXPECT_NEAR(camera.x, me.head().x, 1);
    EXPECT_NEAR(camera.y, me.head().y, 1);
    // Press and release each get a frame of their own, so the game can see the button go down and
    // come up.
    PostInput(input_event::MouseButton{0, true, right});
    RunFrames(1);
    PostInput(input_event::MouseButton{0, false, right});
    RunFrames(1);
    EXPECT_TRUE(me.Has(BuffKind::SleepUp)) << "button 0: the shoe";
    EXPECT_GT(gameui().Find("Button_Tool0/Button").Get<Image>().fillAmount, 0.9f);
    PostInput(input_event::MouseButton{1, true, right});
    RunFrames(1);
    PostInput(input_event::MouseButton{1, false, right});
    RunFrames(1);
    EXPECT_TRUE(me.Has(BuffKind::Eat)) << "button 1: the cleaner";

    // Held still by the frame (a panel open), nothing moves or turns.
    const Vec2 left{SteroController::CurrentCamera->WorldToScreen(Vec3{me.head() - Vec2{30, 0}, 0})};
    // The pointer is moved to the other side before time stops, so there is a turn waiting to be
    // made. The same pointer takes effect once the scale is 1 again.
    PostInput(input_event::MouseMove{left});
    Time::scale = 0;
    const Vec2 at = me.head();
    const float rotation = me.rotation;
    const float remain = game().match.gameTimeRemain;
    RunFrames(30);
    EXPECT_EQ(me.head(), at);
    EXPECT_EQ(me.rotation, rotation);
    // Frames still run at scale 0 but no time passes in them, so the match clock must not change
    // at all.
    EXPECT_EQ(game().match.gameTimeRemain, remain);
    Time::scale = 1;
    RunFrames(30);
    EXPECT_NE(me.rotation, rotation);
}

TEST_F(SnakeWorld, OfflineThePlayersSnakeIsCalledPlayer) {
    const SoftwareType before = Loading::softWareType;
    // Set before the arena opens and put back at the end, since the setting is shared with the
    // other tests. The check between is not a fatal one, so the restoring line is reached even
    // when it fails.
    Loading::softWareType = SoftwareType::Offline;
    OpenArena();
    Tap(lobby().Find("Single"));
    EXPECT_EQ(game().match.user().name, "Player");
    Loading::softWareType = before;
}

// Through the whole application

class SnakeArena : public OnScreens {};

TEST_P(SnakeArena, IsPlayedFromTheLobbyToTheResultAndBackToTheGameList) {
    Enter("snake_arena", GetParam().stage);
    SaveShot("snake_arena_lobby");
    EXPECT_FALSE(ClockRuns()) << "not in the lobby";
    Tap(FindControl("Help"));
    Step(0.2f);
    SaveShot("snake_arena_help");
    Tap(FindControl("HowToPlay/Button"));
    Tap(FindControl("Single"));
    Step(0.1f);
    EXPECT_TRUE(ClockRuns());
    const kit::Bot& bot = *kit::BotOf("snake_arena");
    DragonAndSnakeGame& game = *DragonAndSnakeGame::Instance;
    // 95 s leave some room beyond the 90 s match. Each pass has to let time go on, by the
    // pointer's move or by a plain step, or the match would still be running at the check after
    // the loop.
    for (int frame = 0; frame < 60 * 95 && game.match.running; ++frame) {
        if (const auto move = bot(); move && move->kind == kit::BotMove::Kind::Drag)
            PointerMove(move->to);
        else
            StepFrames(1);
        if (frame == 60 * 31) {
            // A second after the ranking's sort at 30 s, when its names stand in their places again.
            SaveShot("snake_arena_play");
            const Node ui = game.node().parent().Find("Canvas/gameui");
            ExpectClearOfTheFrame({ui.Find("TimeBack"), ui.Find("LengthBack"), ui.Find("Rank"), ui.Find("MIniMap"),
                                   ui.Find("Button_Tool0"), ui.Find("Button_Tool1")});
        }
        if (frame == 60 * 40) {
            // A rival comes near, and the player throws the net at it and puts on the shoes.
            Snake& me = game.match.user();
            Snake& rival = game.match.roles[1];
            // At most 12 + 16.1 = 28.1 from the head whatever its direction, so the net, which
            // reaches 50, has a target.
            rival.nodes.front().at = me.head() + me.Travel() * 12.f + Vec2{-14, 8};
            me.skill0 = Skill{SkillKind::Shoe, -1};
            me.skill1 = Skill{SkillKind::Net, -1};
            // The pointer is put straight ahead, so that clicking there does not turn the snake.
            const Vec2 ahead = ScreenPointOf(Vec3{me.head() + me.Travel() * 20.f, 0});
            PointerDown(ahead, 1);
            PointerUp(ahead, 1);
            PointerDown(ahead, 0);
            PointerUp(ahead, 0);
            EXPECT_TRUE(me.Has(BuffKind::SleepUp));
            // In ten frames the net covers about 17 units, which lets the picture show it on its
            // way.
            StepFrames(10);
            SaveShot("snake_arena_skills");
        }
    }
    ASSERT_FALSE(game.match.running);
    EXPECT_GT(game.match.user().targetNodeCount, 7);
    Step(0.5f);
    SaveShot("snake_arena_result");
    Tap(game.gameOverPanel.Find("Button"));
    Step(0.2f);
    EXPECT_FALSE(ClockRuns());
    // Counted just before leaving, so the increase below can only come from closing the game.
    const size_t records = server().GameRecords().size();
    Tap(FindControl("Close"));
    Step(1);
    EXPECT_GT(server().GameRecords().size(), records) << "the lobby's return goes through the frame, which uploads";
}

INSTANTIATE_TEST_SUITE_P(Screens, SnakeArena, ScreensOf(3, 4), NameOfScreen);

// For checks tied to one particular stage, which each test enters by its number instead of taking
// it from the list of screens.
class SnakeArenaInItsStages : public AppTest {};

TEST_F(SnakeArenaInItsStages, SnakesRaceOverTheMovingGratings) {
    Enter("snake_arena", 4);
    Tap(FindControl("Single"));
    Step(1);
    EXPECT_TRUE(ShowsGratings(*this));
}

TEST_F(SnakeArenaInItsStages, TheResultStandsOnPlainPaperOverTheFinenessBands) {
    Enter("snake_arena", 3);
    Tap(FindControl("Single"));
    DragonAndSnakeGame& game = *DragonAndSnakeGame::Instance;
    // Under one frame, so the result appears without playing the 90 s.
    game.match.gameTimeRemain = 0.01f;
    Step(1);
    ASSERT_TRUE(game.gameOverPanel.active());
    // The card's empty margin, left of the place, is one colour: no band is drawn over it.
    const Rect card = ScreenRect(game.gameOverPanel.Find("Card"));
    const Bitmap shot = Shot();
    // Brightness is the sum of the three channels, from 0 to 765. The limits start the wrong way
    // round so that the first pixel sets both.
    int darkest = 255 * 3, lightest = 0;
    // The samples cover the middle 40% of the card's height and a strip from 5% to 9% of its
    // width, at every second pixel, so the size of the card does not matter.
    for (float y = card.min.y + card.size.y * 0.3f; y < card.min.y + card.size.y * 0.7f; y += 2)
        for (float x = card.min.x + card.size.x * 0.05f; x < card.min.x + card.size.x * 0.09f; x += 2) {
            const Pixel pixel = shot.At(static_cast<int>(x), static_cast<int>(y));
            darkest = std::min(darkest, pixel.r + pixel.g + pixel.b);
            lightest = std::max(lightest, pixel.r + pixel.g + pixel.b);
        }
    // 12 in the sum is about 4 per channel: enough for slight unevenness, but not for a visible
    // band.
    EXPECT_LT(lightest - darkest, 12);
    Tap(game.gameOverPanel.Find("Button"));
    EXPECT_EQ(dragonandsnake::Instance->canvas->mode(), Canvas::Mode::Camera)
        << "the lobby and the next match lie under the bands again, as every game's screen does";
}

}  // namespace
}  // namespace orvanta::snake_arena
