/*
 * Checks the lane runner at two levels. The `LaneRunnerRules` tests open the game alone and step
 * its frames, reading the run, the player's record and the panels directly, while the `LaneRunner`
 * tests go through login, stage and server on several screens and save pictures. Both let the
 * registered bot play where a run has to go well, and leave the controls alone where it has to
 * end. The player's record outlives a world, so the rules fixture forgets it around each test.
 */
#include "bot.h"
#include "core/localisation/tips_controller.h"
#include "core/server/account_info.h"
#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/scene/time.h"
#include "games/kit/bot.h"
#include "player.h"
#include "runner_game.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"
#include "track.h"

namespace orvanta::lane_runner {
namespace {

class LaneRunnerRules : public GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        // Coins, purchases and high scores stay in memory while the program runs. Without this,
        // checks on exact amounts would depend on which tests ran before.
        PlayerData::Forget();
    }
    void TearDown() override {
        PlayerData::Forget();
        GameWorldTest::TearDown();
    }
    static RunnerGame& Game() { return *RunnerGame::instance; }
    static std::string Top() { return Game().topState()->GetName(); }
    static GameState& RunState() { return RunStateOf(Game()); }
    /// Plays with the bot for some seconds, or until the run is over.
    void PlayWithBot(float seconds) {
        // The limit counts passes of the loop, 60 to a second, so 12 seconds are 720 passes. A
        // pass with a gesture lasts as long as the gesture does, and the play can therefore run
        // longer than asked. The loop also stops early once the run is finished.
        const kit::Bot& bot = *kit::BotOf("lane_runner");
        for (int frame = 0; frame < seconds * 60 && !RunState().finished; ++frame)
            if (const auto move = bot()) {
                if (move->kind == kit::BotMove::Kind::Tap)
                    Tap(move->from);
                else
                    Drag(move->from, move->to, 2);
            } else {
                World::RunFrame();
            }
    }
    // Leaves the game in its "Game" state with the countdown still to run. A failed ASSERT in here
    // leaves only this helper, and the calling test carries on, so look at the first failure
    // reported.
    void StartRun() {
        Open("lane_runner");
        RunFrames(2);
        ASSERT_EQ(Top(), "Loadout");
        Tap(Game().screens.runButton->node());
        ASSERT_EQ(Top(), "Game");
    }
    /// Runs with nobody at the controls until the runner has fallen three times.
    void Crash() {
        // Two minutes of frames are the upper limit for the obstacles to end the run. The 2.1
        // seconds after it let the game follow up on the end, which callers then check.
        for (int frame = 0; frame < 60 * 120 && !RunState().finished; ++frame) World::RunFrame();
        ASSERT_TRUE(RunState().finished);
        RunSeconds(2.1f);
    }
};

TEST_F(LaneRunnerRules, TheLoadoutWaitsForItsDataThenTheRunCountsDownAndTheScoreReachesTheFrame) {
    Open("lane_runner");
    EXPECT_EQ(Top(), "Loadout");
    EXPECT_TRUE(play.begun);
    EXPECT_EQ(Game().screens.runText->text, "开始吧!");
    Tap(Game().screens.runButton->node());
    EXPECT_EQ(Top(), "Game");
    EXPECT_GT(Game().run().timeToStart(), 4.5f);
    EXPECT_EQ(Game().screens.countdown->text, "5");
    RunSeconds(3.4f);
    EXPECT_TRUE(Game().run().isMoving());
    RunSeconds(2);
    // The score has to reach the frame both as the result and as the text in its slot; the text is
    // compared with the run's own score, so it may not lag behind.
    EXPECT_GE(play.result, 9);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), std::to_string(Game().run().score()));
    EXPECT_TRUE(play.trainingClock);
}

/// Behind the runner the camera sees the ground short of the first piece of the track, which the road and the meadow
/// reach back over; the pieces after it begin where the one before ends.
TEST_F(LaneRunnerRules, TheRoadReachesBackUnderTheCameraAtTheStartOfARun) {
    StartRun();
    // Gives the lowest local z that a piece's road covers, or 0 if nothing lies behind the piece's
    // origin. A road part centred at -6 and 12 long gives -6 - 12 / 2 = -12, while one that begins
    // at the origin gives 0.
    const auto farthestBack = [](Node piece) {
        float back = 0;
        for (const Node part : piece.children())
            if (part.name() == "Road") back = std::min(back, part.localPosition().z - part.localScale().z / 2);
        return back;
    };
    std::vector<float> backs;
    for (const Node piece : Game().world.children())
        if (piece.name().starts_with("Segment")) backs.push_back(farthestBack(piece));
    // `front()` needs a first piece, and the loop below would check nothing without a second.
    ASSERT_GE(backs.size(), 2u);
    EXPECT_FLOAT_EQ(backs.front(), -12);
    for (size_t i = 1; i < backs.size(); ++i) EXPECT_EQ(backs[i], 0) << "piece " << i;
}

TEST_F(LaneRunnerRules, TheBotRunsAMinuteThroughBothZonesOverManySeedsWithoutABump) {
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        // The seed is set before the run opens, so the track laid for it can be repeated from the
        // number in the trace. The record is forgotten as well, so that no seed starts with what
        // an earlier one collected.
        Random() = RandomSource(seed);
        PlayerData::Forget();
        StartRun();
        PlayWithBot(60);
        // Every piece of both zones, after any other, can be passed.
        EXPECT_EQ(Game().run().lives(), 3);
        EXPECT_GT(Game().run().worldDistance(), 500);
        EXPECT_FALSE(RunState().finished);
        EXPECT_GT(Game().run().coins(), 20);
        EXPECT_GT(play.result, 300);
        // The next `Open` needs an empty world, and the frame's results are reset so that the
        // checks on `play` see one seed's run.
        World::Clear();
        play = {};
    }
}

TEST_F(LaneRunnerRules, ADeathCreditsTheCoinsAndEntersTheScoreAndTheSecondWindNeedsThreeDiamonds) {
    StartRun();
    // Some seconds of good play first give the run coins and a score, so that the credit checked
    // below is more than zero against zero.
    PlayWithBot(12);
    Crash();
    const int coins = Game().run().coins(), score = Game().run().score();
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(Game().player().coins, coins);
    ASSERT_EQ(Game().player().highscores.size(), 1u);
    EXPECT_EQ(Game().player().highscores[0].score, score);
    EXPECT_EQ(Game().player().highscores[0].name, "小跑者");
    EXPECT_TRUE(Game().knockOut.active());
    // Without three diamonds there is no second wind.
    EXPECT_TRUE(Game().screens.secondWind.active());
    EXPECT_FALSE(Game().screens.secondWindButton->interactable);
    // Called directly, past the disabled button: the method has to refuse by itself. The diamonds
    // afterwards equal those picked up in the run, so they were credited and nothing was spent.
    RunState().DiamondForLife();
    EXPECT_EQ(Game().run().lives(), 0);
    EXPECT_EQ(Game().player().diamonds, Game().run().diamonds());

    // With them: the panel closes, both clocks run, and the run goes on with one life where it was.
    Game().player().diamonds = 4;
    // The price is three, so 4 diamonds leave 1. The distance is kept from before the call to show
    // that the run resumes in place.
    const float distance = Game().run().worldDistance();
    RunState().DiamondForLife();
    EXPECT_EQ(Game().player().diamonds, 1);
    EXPECT_FALSE(play.gameOverOpen);
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(Time::scale, 1);
    EXPECT_EQ(Game().run().lives(), 1);
    EXPECT_FLOAT_EQ(Game().run().worldDistance(), distance);
    EXPECT_EQ(play.newRounds, 0) << "the same run, and round, goes on";
    EXPECT_FALSE(Game().knockOut.active());
    RunState().DiamondForLife();  // once a run
    EXPECT_EQ(Game().player().diamonds, 1);
    RunSeconds(3.5f);
    EXPECT_TRUE(Game().run().isMoving());
    EXPECT_TRUE(Game().run().invincible());
    PlayWithBot(5);
    const int more = Game().run().score();
    EXPECT_GT(more, score);
    Crash();
    // The second end is the game-over screen: the rest of the coins, and this run's score in place of the first.
    EXPECT_EQ(Top(), "GameOver");
    EXPECT_EQ(play.gameOvers, 2);
    // The record started empty, so its coins must equal the run's. If the first end credited 12
    // and the run finishes with 20, the second end may add only 8; crediting all 20 again would
    // give 32.
    EXPECT_EQ(Game().player().coins, Game().run().coins());
    ASSERT_EQ(Game().player().highscores.size(), 1u);
    EXPECT_EQ(Game().player().highscores[0].score, Game().run().score());

    // Running again closes the panel, lets both clocks run and starts a new track.
    Tap(Game().screens.gameOver.Find("Panel/RunAgain"));
    EXPECT_EQ(Top(), "Game");
    EXPECT_FALSE(play.gameOverOpen);
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(Time::scale, 1);
    EXPECT_EQ(Game().run().worldDistance(), 0);
    EXPECT_EQ(Game().run().lives(), 3);
    EXPECT_EQ(play.newRounds, 1) << "a new run is a round with a record of its own";
}

// Follows purchases from the shop into the loadout and the run. Tab 1 holds the characters, 2 the
// accessories and 0 the power-ups, and the list is read again after each change of tab. The rocket
// costs 1500, which takes 5000 coins to 3500.
TEST_F(LaneRunnerRules, TheLoadoutChoosesABoughtCharacterAccessoryAndPowerUpAndTheRunTakesThem) {
    Open("lane_runner");
    RunFrames(2);
    PlayerData& data = Game().player();
    data.coins = 5000, data.diamonds = 10;
    Game().OpenShop(1);
    RunFrames(1);
    const Node rows = Game().screens.shopList;
    ASSERT_EQ(rows.children().size(), 3u);
    // The little runner is owned; the rocket can be bought.
    EXPECT_FALSE(rows.ChildAt(0).Find("Buy").Get<Button>().interactable);
    EXPECT_EQ(rows.ChildAt(0).Find("Buy/Text").Get<Text>().text, "Owend");
    Tap(rows.ChildAt(1).Find("Buy"));
    EXPECT_EQ(data.coins, 3500);
    EXPECT_TRUE(data.OwnsCharacter("小火箭"));
    Game().OpenShop(2);
    RunFrames(1);
    // A header, then the accessories of each character.
    Tap(Game().screens.shopList.ChildAt(1).Find("Buy"));
    EXPECT_TRUE(data.OwnsAccessory("小跑者:帽子"));
    EXPECT_EQ(Game().screens.shopList.ChildAt(1).Find("Buy/Text").Get<Text>().text, "Owned");
    Game().OpenShop(0);
    RunFrames(1);
    Tap(Game().screens.shopList.ChildAt(0).Find("Buy"));
    EXPECT_EQ(data.Owned(PowerUp::Magnet), 1);
    Game().CloseShop();
    // Owning something to wear steps the preview aside.
    EXPECT_FLOAT_EQ(Game().figure.localPosition().x, -0.1f);

    // `usedAccessory` is an index with -1 for nothing worn, so one step forward from the start
    // lands on 0, the hat just bought.
    Game().ChangeAccessory(1);
    EXPECT_EQ(data.usedAccessory, 0);
    EXPECT_EQ(Game().screens.accessoryName->text, "帽子");
    Game().ChangePowerUp(1);
    EXPECT_EQ(Game().screens.powerUpName->text, "Magnet x1");
    Tap(Game().screens.runButton->node());
    // The hat stays on for the run, and the magnet goes along.
    EXPECT_EQ(data.usedAccessory, 0);
    // Starting the run moves the magnet out of the stock: the record goes from 1 to 0 while the
    // run holds it. Quitting before it is used brings the count back to 1.
    EXPECT_EQ(Game().run().inventory, PowerUp::Magnet);
    EXPECT_EQ(data.Owned(PowerUp::Magnet), 0);
    EXPECT_EQ(Game().figure.localPosition().x, 0);
    EXPECT_TRUE(Game().figure.Find("小跑者/Figure/Hips/Spine/Head/Accessories/帽子").active());
    // Back to the loadout unused, it returns to the stock.
    RunState().QuitToLoadout();
    EXPECT_EQ(Top(), "Loadout");
    EXPECT_EQ(data.Owned(PowerUp::Magnet), 1);
    Game().ChangeCharacter(1);
    EXPECT_EQ(Game().screens.characterName->text, "小火箭");
    // An index belongs to one character's accessories, so changing character goes back to -1.
    // Nothing is owned for the rocket to wear, and its preview stands at 0 again.
    EXPECT_EQ(data.usedAccessory, -1);
    EXPECT_EQ(Game().figure.localPosition().x, 0);
    EXPECT_TRUE(Game().figure.Find("小火箭"));
}

TEST_F(LaneRunnerRules, APurchaseTakesTheMoneyAndLeavesWhatCanNoLongerBeBoughtDisabledAndInRed) {
    Open("lane_runner");
    RunFrames(2);
    PlayerData& data = Game().player();
    // Enough for one purchase at 750 but not for two: buying the multiplier leaves 50, which must
    // disable both of the rows that could be bought before.
    data.coins = 800;
    Game().OpenShop(0);
    RunFrames(1);
    const Node list = Game().screens.shopList;
    ASSERT_EQ(list.children().size(), 4u);
    const auto buy = [&](int row) { return list.ChildAt(row).Find("Buy").Get<Button>().interactable; };
    const auto price = [&](int row) { return list.ChildAt(row).Find("Price").Get<Text>().color; };
    EXPECT_TRUE(buy(0) && buy(1));
    EXPECT_FALSE(buy(2) || buy(3));
    EXPECT_EQ(price(0), (Color{0, 0, 0, 1}));
    EXPECT_EQ(price(3), (Color{1, 0, 0, 1}));
    // No diamond price where it costs none.
    EXPECT_FALSE(list.ChildAt(0).Find("Diamond").active());
    EXPECT_TRUE(list.ChildAt(2).Find("Diamond").active());
    Tap(list.ChildAt(1).Find("Buy"));
    EXPECT_EQ(data.coins, 50);
    EXPECT_EQ(data.Owned(PowerUp::Multiplier), 1);
    EXPECT_EQ(list.ChildAt(1).Find("Count").Get<Text>().text, "1");
    EXPECT_FALSE(buy(0) || buy(1));
    EXPECT_EQ(price(0), (Color{1, 0, 0, 1}));
    // Money that comes later does not bring a button back until the list is made again.
    data.coins = 5000;
    // The button is still disabled from the last purchase, so the tap must leave all 5000 coins in
    // place.
    Tap(list.ChildAt(0).Find("Buy"));
    EXPECT_EQ(data.coins, 5000);
    Game().OpenShop(0);
    RunFrames(1);
    EXPECT_TRUE(Game().screens.shopList.ChildAt(0).Find("Buy").Get<Button>().interactable);
}

TEST_F(LaneRunnerRules, GoingToTheBackgroundPausesTheRunAndLeavingTheGameBringsTheSoundBack) {
    StartRun();
    // Long enough for the countdown to pass, since the test needs a run in motion to pause.
    RunSeconds(4);
    ASSERT_TRUE(Game().run().isMoving());
    Application::backgroundChanged(true);
    EXPECT_TRUE(Audio::paused);
    EXPECT_EQ(Time::scale, 0);
    EXPECT_FALSE(Game().run().isMoving());
    EXPECT_TRUE(Game().screens.run.Find("Paused").active());
    RunState().Resume();
    EXPECT_FALSE(Audio::paused);
    EXPECT_TRUE(Game().run().isMoving());
    // Paused a second time and then cleared without resuming: the sound's pause is shared by the
    // whole program and would outlast the game if leaving did not lift it.
    Application::backgroundChanged(true);
    ASSERT_TRUE(Audio::paused);
    World::Clear();
    RunFrames(1);
    EXPECT_FALSE(Audio::paused);
    // The pause set the shared time scale to 0; back at 1, it cannot hold up the tests that
    // follow.
    Time::scale = 1;
}

TEST_F(LaneRunnerRules, MissionsAreClaimedForDiamondsAndTheSettingsSetTheVolumes) {
    Open("lane_runner");
    RunFrames(2);
    PlayerData& data = Game().player();
    // Filling the second mission to its maximum makes it the one that can be claimed, while the
    // first still shows 0 and hides its button.
    data.missions[1]->progress = data.missions[1]->max;
    Game().OpenMissions();
    const Node list = Game().screens.missionList;
    ASSERT_EQ(list.children().size(), 3u);
    EXPECT_FALSE(list.ChildAt(0).Find("Claim").active());
    EXPECT_EQ(list.ChildAt(0).Find("Progress").Get<Text>().text,
              "0/" + std::to_string(static_cast<int>(data.missions[0]->max)));
    // Read before the tap, because a claimed mission leaves the list and index 1 then means
    // another one.
    const int reward = data.missions[1]->reward;
    Tap(list.ChildAt(1).Find("Claim"));
    RunFrames(1);
    EXPECT_EQ(data.diamonds, reward);
    EXPECT_EQ(data.missions.size(), 2u);

    Game().OpenSettings();
    Game().screens.musicSlider->value = 0;
    // The master volume comes first, then the music. A slider at 0 is stored as -80 and plays at a
    // scale of 0; a slider at 1 is stored as 0 and plays at full scale.
    Game().SetVolume(1, 0);
    EXPECT_EQ(data.musicVolume, -80);
    EXPECT_EQ(data.masterVolume, 0);
    EXPECT_EQ(Game().VolumeScale(true), 0);
    Game().SetVolume(1, 1);
    EXPECT_EQ(data.musicVolume, 0);
    EXPECT_FLOAT_EQ(Game().VolumeScale(true), 1);
    Game().CloseSettings();
    // The record stays while the program runs, and nothing is written: a new visit has it, another child has a
    // record of its own.
    EXPECT_EQ(PlayerData::Create().diamonds, reward);
    EXPECT_TRUE(PlayerData::Create().saveFile.empty());
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "lane_runner"));
    // The account is shared by the whole program, so it is kept here and put back below. Coming
    // back to it must also find the first record unchanged.
    const std::string before = AccountInfo::Account;
    AccountInfo::Account = "other";
    EXPECT_EQ(PlayerData::Create().diamonds, 0);
    AccountInfo::Account = before;
    EXPECT_EQ(PlayerData::Create().diamonds, reward);
}

TEST_F(LaneRunnerRules, UnknownStatesChangeNothingAndTheRunsThatEndByThemselvesGoBackToTheLoadout) {
    Open("lane_runner");
    RunFrames(2);
    Game().PushState("Nowhere");
    Game().SwitchState("Nowhere");
    // Popping the last state is refused too, so the stack keeps its one entry and the game always
    // has a state on top.
    Game().PopState();
    ASSERT_EQ(Game().stateStack.size(), 1u);
    EXPECT_EQ(Top(), "Loadout");

    // A run of one life, back to the loadout at its end without the game-over panel.
    LoadoutOf(Game()).SetModifier(std::make_unique<SingleLifeRun>());
    Tap(Game().screens.runButton->node());
    // The modifier acts as the run starts, cutting the usual three lives to one, so the first bump
    // ends this run.
    EXPECT_EQ(Game().run().lives(), 1);
    Crash();
    EXPECT_EQ(Top(), "Loadout");
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_FALSE(Game().hasRun());

    // A run of a set length; the week's run lays the week's track.
    LoadoutOf(Game()).SetModifier(std::make_unique<LimitedLengthRun>(30));
    Tap(Game().screens.runButton->node());
    EXPECT_EQ(Game().run().lives(), 3);
    RunSeconds(12);
    EXPECT_EQ(Top(), "Loadout");
    SeededRun week;
    // `%j` is the day of the year, from 001 to 366, and `stoi` reads its leading zeros as decimal.
    // Day 045 gives 45 / 7 = 6, and the seed changes every seven days.
    EXPECT_EQ(week.seed, std::stoi(Time::Now().Format("%j")) / 7);
}

class LaneRunner : public OnScreens {};

TEST_P(LaneRunner, TheRunnerIsSwipedToAScoreAndThreeBumpsEndTheRun) {
    Login();
    Enter("lane_runner", GetParam().stage);
    Step(0.5f);
    SaveShot("lane_runner_loadout");
    auto& game = *RunnerGame::instance;
    Tap(game.screens.runButton->node());
    ASSERT_EQ(game.topState()->GetName(), "Game");
    const kit::Bot& bot = *kit::BotOf("lane_runner");
    bool slid = false, jumped = false;
    while (Score() < 300) {
        if (const auto move = bot()) {
            // In the "Game" state the bot answers with drags alone, so the kind of move needs no
            // check here, unlike in `PlayWithBot`.
            Drag(move->from, move->to, 0.05f);
        } else {
            StepFrames();
        }
        // `exchange` returns the old value and stores the new one, so the condition holds just on
        // the first frame of a slide and one picture is saved. The jump below works the same way,
        // with a height above 0.9 standing for being in the air.
        if (!std::exchange(slid, slid || game.run().isSliding()) && slid) SaveShot("lane_runner_slide");
        if (!std::exchange(jumped, jumped || game.run().colliderPosition().y > 0.9f) && jumped)
            SaveShot("lane_runner_jump");
        // Sets a limit on how far the run may go before it has scored 300.
        ASSERT_LT(game.run().worldDistance(), 600);
    }
    SaveShot("lane_runner_play");
    // Nobody at the controls: the obstacles come. Three diamonds buy a second wind beside the frame's card.
    game.player().diamonds = 3;
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 120));
    SaveShot("lane_runner_second_wind");
    const int first = Score();
    Tap(game.screens.secondWindButton->node());
    Step(0.5f);
    EXPECT_FALSE(ShowsText(TipsController::Text("游戏结束")));
    EXPECT_TRUE(ClockRuns());
    EXPECT_EQ(game.run().lives(), 1);
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 60));
    EXPECT_EQ(game.topState()->GetName(), "GameOver");
    SaveShot("lane_runner_over");
    const int score = Score();
    EXPECT_GE(score, first);
    EXPECT_GE(score, 300);
    Leave();
    // The second wind carries on the same game, so both ends together must leave one record on the
    // server, with the final score.
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
}

TEST_P(LaneRunner, TheShopMissionsRankingAndSettingsOpenFromTheLoadoutAndClose) {
    Login();
    Enter("lane_runner", GetParam().stage);
    Step(0.5f);
    auto& game = *RunnerGame::instance;
    game.player().coins = 1600;
    // Puts an entry in the ranking before its panel is opened and pictured.
    game.player().InsertScore(420, "小跑者");
    // Each label is also the name of the button's node under "Menu", so it serves both to find the
    // button and to name a failing panel.
    const std::pair<const char*, Node> panels[] = {{"商店", game.screens.shop},
                                                   {"任务", game.screens.missions},
                                                   {"排行榜", game.screens.leaderboard},
                                                   {"设置", game.screens.settings}};
    int shot = 0;
    for (const auto& [button, panel] : panels) {
        Tap(game.screens.loadout.Find(std::string("Menu/") + button));
        Step(0.4f);
        ASSERT_TRUE(panel.active()) << button;
        SaveShot("lane_runner_panel_" + std::to_string(++shot));
        Tap(panel.Find("Panel/Close"));
        Step(0.3f);
        EXPECT_FALSE(panel.active()) << button;
    }
    // A purchase in the shop shows in the loadout.
    Tap(game.screens.loadout.Find("Menu/商店"));
    Step(0.3f);
    Tap(game.screens.shopList.ChildAt(0).Find("Buy"));
    // The magnet costs 750, so 1600 coins become 850. One step forward in the loadout then chooses
    // it, as the only power-up owned.
    EXPECT_EQ(game.player().coins, 850);
    Tap(game.screens.shop.Find("Panel/Close"));
    Step(0.3f);
    Tap(game.screens.loadout.Find("Choices/PowerUp/Next"));
    EXPECT_EQ(LoadoutOf(game).powerUpToUse, PowerUp::Magnet);
    SaveShot("lane_runner_loadout_chosen");
}

// The `TEST_P` tests run only through this line, once for each screen in the list; the
// `LaneRunnerRules` tests do not depend on it.
INSTANTIATE_TEST_SUITE_P(Screens, LaneRunner, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::lane_runner
