#include "engine/audio/audio.h"
#include "engine/scene/input.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "spell_game.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::spell_words {
namespace {

using Drop = Spelling::Drop;

TEST(SpellWordsRules, TheListTakesEitherLineEndAndPassesOverLinesThatAreNoLevel) {
    EXPECT_EQ(ReadWords("cat - 猫\r\ndog-狗\n\nno dash here\n - 空\nice cream-冰 淇淋\r\nsea-海-洋"),
              (std::vector<Entry>{{"cat", "猫"}, {"dog", "狗"}, {"icecream", "冰淇淋"}, {"sea", "海-洋"}}));
    EXPECT_TRUE(ReadWords("").empty());
    EXPECT_EQ(ReadWords("sun-太阳"), (std::vector<Entry>{{"sun", "太阳"}}));
    EXPECT_EQ(Letters("Moon"), (std::vector<std::string>{"M", "o", "o", "n"}));
    EXPECT_EQ(Letters("猫a"), (std::vector<std::string>{"猫", "a"}));
}

TEST(SpellWordsRules, ALineWithASecondDashIsNamedSinceItsWordCannotBeToldFromItsMeaning) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"cat - 猫\r\ndog-狗\n\nno dash here\n - 空", std::nullopt},
        {"cat - 猫\nice-cream - 冰淇淋\nsea-海-洋", 2},
        {"sea-海-洋", 1},
        {"\n\nsun--太阳\r\n", 3},
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(AmbiguousLine(text), line) << text;
}

TEST(SpellWordsRules, AWordTooLongForItsRowOfSlotsIsRefusedCountingLettersNotBytes) {
    const struct {
        const char* line;
        bool playable;
    } cases[] = {
        {"butterfly - 蝴蝶", true},
        {"hippopotamus - 河马", true},
        {"ice cream sundae - 圣代", false},
        {"一二三四五六七八九十一二 - twelve", true},
        {"一二三四五六七八九十一二三 - thirteen", false},
    };
    for (const auto& [line, playable] : cases) {
        const std::vector<Entry> entries = ReadWords(line);
        ASSERT_EQ(entries.size(), 1u) << line;
        EXPECT_EQ(!Unplayable(entries[0]), playable) << line;
    }
}

TEST(SpellWordsRules, DropsPlaceRefuseSwapAndGoBack) {
    struct Move {
        enum { OnSlot, OnTile } on;
        int tile, target;
        Drop drop;
        std::string spelled;
    };
    // "ball": tiles b0 a1 l2 l3.
    const std::vector<Move> moves{
        {Move::OnSlot, 2, 3, Drop::Placed, "l"},  // either l fits either l slot
        {Move::OnSlot, 3, 2, Drop::Placed, "ll"},  {Move::OnSlot, 0, 1, Drop::Refused, "ll"},  // b on the a slot
        {Move::OnTile, 0, 1, Drop::Back, "ll"},                                                // on a tile that glides
        {Move::OnTile, 0, 2, Drop::Swapped, "lb"},  // takes the l's slot without a letter test; the l glides
        {Move::OnSlot, 2, 3, Drop::Swapped, "ll"},  // on a full slot: the same as on its tile
        {Move::OnSlot, 3, 1, Drop::Refused, "l"},   // out of its slot onto a wrong one: it glides again
        {Move::OnSlot, 0, 0, Drop::Placed, "bl"},  {Move::OnSlot, 1, 1, Drop::Placed, "bal"},
    };
    Spelling spelling(Letters("ball"));
    for (const Move& move : moves) {
        const Drop drop =
            move.on == Move::OnSlot ? spelling.OnSlot(move.tile, move.target) : spelling.OnTile(move.tile, move.target);
        EXPECT_EQ(drop, move.drop) << move.tile << " on " << move.target;
        EXPECT_EQ(spelling.Spelled(), move.spelled) << move.tile << " on " << move.target;
        EXPECT_FALSE(spelling.TakeCompletion());
    }
    EXPECT_EQ(spelling.slotOf(3), Spelling::kNone);
    EXPECT_EQ(spelling.tileIn(3), 2);
}

TEST(SpellWordsRules, AWordCompletesOnceAlsoWhenASwapFinishesItOrATileGoesOutAndBack) {
    Spelling spelling(Letters("tea"));
    spelling.OnSlot(0, 0);
    spelling.OnSlot(1, 1);
    spelling.OnSlot(2, 2);
    EXPECT_EQ(spelling.Spelled(), "tea");
    EXPECT_TRUE(spelling.TakeCompletion());
    EXPECT_FALSE(spelling.TakeCompletion());
    spelling.OnSlot(1, 0);  // out, refused
    spelling.OnSlot(1, 1);  // and back
    EXPECT_EQ(spelling.Spelled(), "tea");
    EXPECT_FALSE(spelling.TakeCompletion());

    // Two tiles of one letter swapped into their places by a drop on each other.
    Spelling swapped(Letters("ab"));
    swapped.OnSlot(0, 0);
    swapped.OnTile(1, 0);  // b takes a's slot; a, which glided, glides on
    EXPECT_EQ(swapped.Spelled(), "b");
    swapped.OnSlot(0, 1);  // a on b's slot: refused
    swapped.OnSlot(1, 1);  // b to its own slot leaves slot 0
    swapped.OnSlot(0, 0);
    EXPECT_TRUE(swapped.TakeCompletion());
}

TEST(SpellWordsRules, TheClockWritesTheFrameAfterEachGatheredSecondAndEndsAtZero) {
    GameClock clock;
    std::vector<std::pair<int, int>> writes;  // step, value
    int steps = 0;
    for (; steps < 7000 && !clock.over(); ++steps) {
        const GameClock::Step step = clock.Advance(0.02f);
        if (step.frameShows) writes.emplace_back(steps + 1, *step.frameShows);
    }
    // Single-precision sums of the step reach a second only at the 51st; the value is rounded toward zero.
    ASSERT_GE(writes.size(), 100u);
    EXPECT_EQ(writes[0], std::make_pair(51, 118));
    EXPECT_EQ(writes[1].first, 102);
    EXPECT_NEAR(steps, 6000, 2);
    EXPECT_EQ(clock.times(), GameClock::kSeconds);
    EXPECT_FALSE(clock.Advance(0.02f).ended);
}

class SpellWordsGame : public GameWorldTest {
protected:
    static LevelManager& Game() { return *World::Find<LevelManager>(); }
    static Vec2 At(const Component* part) { return ScreenRect(part->node()).center(); }
    static void DragTile(int tile, int slot) { Drag(At(Game().tiles()[tile]), At(Game().slots()[slot])); }
    /// Waits until the deal has shown every tile.
    static void Dealt() {
        ASSERT_TRUE(RunUntil([] { return !Game().dealing(); }));
    }
    static void SpellAll() {
        for (int i = 0; i < std::ssize(Game().tiles()); ++i) DragTile(i, i);
    }
};

TEST_F(SpellWordsGame, TheDealShowsSlotsAfterASecondAndLetsTheTilesGoEveryFourTenths) {
    Open("spell_words");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "120");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_FALSE(play.shown.contains(kit::Slot::Level));
    EXPECT_EQ(Game().words().size(), 24u);
    EXPECT_EQ(Game().wordText->text, "cat");
    EXPECT_TRUE(Game().slots().empty());
    RunSeconds(1.05f);
    ASSERT_EQ(Game().slots().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Game().slots()[i]->letterText->text, std::string(1, "cat"[i]));
    const auto shownTiles = [] {
        return std::ranges::count_if(Game().tiles(), [](const ImageItem* tile) { return tile->node().active(); });
    };
    EXPECT_EQ(shownTiles(), 1);
    RunSeconds(0.4f);
    EXPECT_EQ(shownTiles(), 2);
    RunSeconds(0.4f);
    EXPECT_EQ(shownTiles(), 3);
    // A tile glides along one height, between 30 % and 90 % of the screen's.
    const ImageItem& tile = *Game().tiles()[0];
    const Vec2 before = tile.node().anchoredPosition();
    RunSeconds(0.5f);
    EXPECT_TRUE(tile.gliding());
    EXPECT_GT(tile.node().anchoredPosition().x, before.x);
    EXPECT_EQ(tile.node().anchoredPosition().y, before.y);
    const float height = Game().canvas->node().size().y;
    EXPECT_GE(before.y, 0.3f * height - height / 2 - 0.01f);
    EXPECT_LE(before.y, 0.9f * height - height / 2 + 0.01f);
    // The frame's time and the bar's label change together, once a gathered second.
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "117");
    EXPECT_EQ(Game().timeText->text, "时间：117");
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames(1);
        ASSERT_EQ(Game().timeText->text, "时间：" + play.shown.at(kit::Slot::Time)) << frame;
    }
}

TEST_F(SpellWordsGame, EveryWordOfTheListHasItsSpokenClip) {
    Open("spell_words");
    for (const Entry& entry : Game().words()) {
        EXPECT_TRUE(FindAsset<AudioClip>("zhaozimu/" + entry.word)) << entry.word;
        EXPECT_FALSE(entry.translation.empty()) << entry.word;
    }
}

TEST_F(SpellWordsGame, AWrongDropGlidesAgainAndASpelledWordIsSpokenScoredAndFollowedOnce) {
    Open("spell_words");
    Dealt();
    DragTile(0, 1);  // c on the a slot
    EXPECT_TRUE(Game().tiles()[0]->gliding());
    EXPECT_EQ(Game().spelling().slotOf(0), Spelling::kNone);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("sfx/wrong"));

    DragTile(0, 0);
    EXPECT_EQ(Game().tiles()[0]->node().parent(), Game().slots()[0]->node());
    EXPECT_FALSE(Game().tiles()[0]->gliding());
    // A tile taken out of its slot and dropped on nothing goes back to it.
    Drag(At(Game().tiles()[0]), {40, 40});
    EXPECT_EQ(Game().spelling().slotOf(0), 0);
    EXPECT_EQ(Game().tiles()[0]->node().parent(), Game().slots()[0]->node());
    DragTile(1, 1);
    DragTile(2, 2);
    EXPECT_EQ(Game().spelling().Spelled(), "cat");
    Audio::TakeStarted();
    RunSeconds(1.05f);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("zhaozimu/cat"));
    // Taken out of the finished word and put back, a tile starts no second completion.
    DragTile(2, 1);
    DragTile(2, 2);
    RunSeconds(1.5f);
    EXPECT_TRUE(Game().rightPanel.active());
    EXPECT_EQ(Game().rightLevelText->text, "第1个");
    EXPECT_EQ(Game().fanyiText->text, "猫");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "1");
    EXPECT_EQ(Game().levelText->text, "拼对：1");
    RunSeconds(2.05f);
    EXPECT_FALSE(Game().rightPanel.active());
    EXPECT_EQ(Game().word(), "dog");
    RunSeconds(6);
    EXPECT_EQ(Game().word(), "dog");
    EXPECT_EQ(Game().score(), 1);
    EXPECT_EQ(play.result, 1);
}

TEST_F(SpellWordsGame, ADropOnASlottedTileSwapsWithoutATestAndASwapCanFinishTheWord) {
    Open("spell_words");
    Dealt();
    DragTile(0, 0);                                      // c
    Drag(At(Game().tiles()[2]), At(Game().tiles()[0]));  // t onto c: t takes the c slot
    EXPECT_EQ(Game().spelling().Spelled(), "t");
    EXPECT_EQ(Game().tiles()[0]->node().parent(), Game().letterItemContent);
    EXPECT_FALSE(Game().tiles()[0]->gliding());
    DragTile(1, 1);
    // c onto the wrong t in slot 0: they change places, and c stood loose, so t does too.
    Drag(At(Game().tiles()[0]), At(Game().tiles()[2]));
    EXPECT_EQ(Game().spelling().Spelled(), "ca");
    DragTile(2, 2);
    RunSeconds(2.6f);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "1");
}

TEST_F(SpellWordsGame, TheBotSpellsWordAfterWordUntilTheTimeIsUp) {
    Open("spell_words");
    const kit::Bot& bot = *kit::BotOf("spell_words");
    while (play.gameOvers == 0) {
        if (const auto move = bot()) {
            Drag(move->from, move->to);
        } else {
            RunFrames(5);
        }
    }
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    EXPECT_FALSE(play.trainingClock);
    // The list outlasts the 120 s.
    EXPECT_GE(Game().score(), 12);
    EXPECT_LT(Game().score(), std::ssize(Game().words()));
    EXPECT_EQ(play.result, Game().score());
}

class SpellWords : public OnScreens {
protected:
    static LevelManager& Game() { return The<LevelManager>(); }
    /// Drags the dealt word's tiles onto their slots as the bot does; a tile that glides over the slot may take a
    /// drop, and then it goes again.
    void SpellOne() {
        ASSERT_TRUE(StepUntil([] { return !Game().dealing(); }, 10));
        const kit::Bot& bot = *kit::BotOf("spell_words");
        for (int move = 0; move < 20 && !Game().spelling().completed(); ++move) {
            if (const auto next = bot()) Drag(next->from, next->to);
        }
        ASSERT_TRUE(Game().spelling().completed());
    }
};

TEST_P(SpellWords, IsPlayedByDragsToAScoreAndEndsWhenTheTimeRunsOut) {
    Enter("spell_words", GetParam().stage);
    if (GetParam().stage == 4) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
    ASSERT_TRUE(StepUntil(
        [] {
            return std::ranges::count_if(Game().tiles(), [](const ImageItem* tile) { return tile->node().active(); }) ==
                   3;
        },
        5));
    Step(0.6f);
    SaveShot("spell_dealt");
    SpellOne();
    Step(2.6f);
    EXPECT_EQ(Score(), 1);
    EXPECT_TRUE(ShowsText("猫"));
    EXPECT_TRUE(ShowsText(GetParam().english ? "Word 1" : "第1个"));
    SaveShot("spell_right");
    Step(2.2f);
    SpellOne();
    Step(3);
    SaveShot("spell_second");
    EXPECT_EQ(Score(), 2);
    std::vector<Node> ours{Game().node().Find("Canvas/Word"), Game().node().Find("Canvas/Bar")};
    for (const ImageSlot* slot : Game().slots()) ours.push_back(slot->node());
    ExpectClearOfTheFrame(ours);
    const char* over = GetParam().english ? "Game over" : "游戏结束";
    ASSERT_TRUE(StepUntil([over] { return ShowsText(over); }, 121));
    EXPECT_EQ(Score(), 2);
    EXPECT_FALSE(ClockRuns());
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, SpellWords, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::spell_words
