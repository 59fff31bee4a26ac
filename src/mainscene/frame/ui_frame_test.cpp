#include "core/dialogs/message_box.h"
#include "core/gamepad/joystick_watcher.h"
#include "core/look/widgets.h"
#include "core/panels/timer.h"
#include "core/server/account_info.h"
#include "core/settings/edata.h"
#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "mainscene/frame/frame_facades.h"
#include "tests/support/app_test.h"
#include "tests/support/picture.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"

namespace orvanta {
namespace {

constexpr int kPadA = 0, kPadB = 1, kPadFrameKey = 7;

/// Counts the presses that reach a game.
class EmptyGame : public UIAction {
public:
    int presses = 0;

private:
    // The score of 12 is reported here, so a test that sets no other has 12 as its result.
    void OnCreated() override {
        QZController::ChangeTreatToCurrent();
        UIAction::OnCreated();
        SetTimeText("60");
        SetScoreText(12);
        SetGuanKaText("3");
        // Button A and a pointer press feed the same counter, so a count of 0 proves that the
        // frame kept both from the game.
        JoystickWatcher::OnADown = [this] { ++presses; };
    }
    void OnFrame() override { presses += Input().PointerDown(); }
};

class Frame : public AppTest {
protected:
    /// Puts the frame over a game without any content, as the scene manager would.
    EmptyGame& Play(TreatmentType stage = TreatmentType::VisualFineness) {
        Login();
        TreatManager::currentStage = static_cast<int>(stage);
        JoystickWatcher::RemovAllAction();
        SceneManager::mainscene_root.Hide();
        // The scene needs its name before SetState(), which does nothing without one.
        SceneManager::currentSceneInfo = {.sceneName = "empty", .sceneType = SceneType::Train, .serverName = "empty"};
        // Runs before the game exists, so that the score the game reports counts as new.
        UI().SetState();
        SceneManager::game_root = Node::Create("empty");
        auto& game = SceneManager::game_root.Add<EmptyGame>();
        StepFrames(2);
        return game;
    }

    /// Waits for a panel to have sprung up.
    void Press(std::string_view control) {
        Step(0.5f);
        Tap(control);
    }
    void Look(const std::string& name) {
        Step(0.5f);
        SaveShot("frame_" + name);
    }
    // The axis returns to the middle after each push, so that the next call is a new move rather
    // than a held stick.
    void PadSideways(float direction) {
        PadAxisTo(PadAxis::Fifth, direction);
        PadAxisTo(PadAxis::Fifth, 0);
    }
    static UIFrame& UI() { return *QZController::UI; }
};

TEST_F(Frame, OnlyWholeScoresBecomeTheResult) {
    Play();
    // The cases build on each other: text with a unit leaves the 12, spaces around -3 are ignored,
    // and a number too large for an int leaves the -3.
    for (const auto& [text, score] : {std::pair{"7个", 12}, {" -3 ", -3}, {"99999999999", -3}}) {
        UI().SetScoreText(text);
        EXPECT_EQ(Score(), score);
    }
    // The title for the score makes the value the result, even with the icon for lives.
    UI().SetTitleAndValue3("分数", "7", SlotIcon::Lives);
    EXPECT_EQ(Score(), 7);
}

TEST_F(Frame, TheGameOverCardTellsHowTheRoundWentAgainstThePlayersBest) {
    Play();
    struct Case {
        Outcome outcome;
        std::optional<int> score;  ///< none: the game reports no score
        int stars;
        const char *shown, *sound;
        bool newBest;
    };
    // No best is kept before the first round, so nothing is a new best then; each case's score may become the next's.
    const Case cases[] = {
        {Outcome::Ended, 12, 2, "真不错", "sfx/win", false},
        {Outcome::Ended, 6, 2, "得分：6", "sfx/win", false},
        {Outcome::Ended, 5, 1, "继续加油", "sfx/sparkle", false},
        {Outcome::Ended, 12, 3, "你真棒", "sfx/applause", false},
        {Outcome::Ended, 0, 0, "再试一次", "sfx/game_over", false},
        {Outcome::Ended, -4, 0, "再试一次", "sfx/game_over", false},
        {Outcome::Ended, {}, 0, "训练完成", "sfx/ding", false},
        {Outcome::Ended, 13, 3, "新纪录", "sfx/applause", true},
        {Outcome::Lost, 14, 1, "下次一定行", "sfx/game_over", true},
        {Outcome::Lost, 2, 1, "下次一定行", "sfx/game_over", false},
        {Outcome::Lost, 0, 0, "再试一次", "sfx/game_over", false},
        {Outcome::Lost, {}, 0, "再试一次", "sfx/game_over", false},
        {Outcome::Won, 3, 3, "你真棒", "sfx/applause", false},
        {Outcome::Won, {}, 0, "你赢了", "sfx/applause", false},
    };
    // The order of the cases matters. The first 12 is kept as best; 6 is exactly half of it and
    // earns two stars, 5 falls below and earns one. Then 13 beats 12, and 14 beats 13 although
    // that round was lost.
    const Node card = UI().GameOverPanel.Find("Panel");
    for (const Case& play : cases) {
        SCOPED_TRACE(play.shown);
        // Also marks the last score as the one at load. After the case of -4, the next game
        // reports nothing and counts as unscored, although -4 is still stored.
        UI().SetState();  // as a replay does
        UI().OpenGameoverPanel(play.outcome);
        if (play.score) UI().SetScoreText(*play.score);  // also after the end, in the same frame
        // Throws away the sounds started so far, so the check sees just those of the frame in
        // which the card is settled.
        Audio::TakeStarted();
        StepFrames(1);
        EXPECT_THAT(Audio::TakeStarted(), testing::Contains(play.sound));
        EXPECT_TRUE(ShowsText(play.shown));
        EXPECT_EQ(ShowsText("新纪录"), play.newBest);
        EXPECT_EQ(ShowsText("训练完成"), play.outcome == Outcome::Ended && !play.score);
        // A score of 0 or less still shows its line; only a game that reported none goes without.
        EXPECT_EQ(card.Find("Score").active(), play.score.has_value());
        int stars = 0;
        for (const Node star : card.Find("Stars").children()) stars += star.Find("Gold").active();
        EXPECT_EQ(stars, play.stars);
        if (play.stars == 1 && play.outcome == Outcome::Ended) Look("over_one_star");
        if (play.score == 0 && play.outcome == Outcome::Ended) Look("over_zero");
        if (play.outcome == Outcome::Lost && play.score == 14) Look("over_lost");
        UI().CloseGameoverPanel();
    }
    // The last round won without a score, so the 3 of the round before it still stands.
    EXPECT_EQ(Score(), 3);
    // The best comes from the lost round with 14 points; the later 2 and 3 did not replace it.
    EXPECT_EQ(Preferences::GetInt(fmt::format("best_score.{}.empty", AccountInfo::Account)), 14);
}

TEST_F(Frame, EachSlotShowsTheIconOfWhatItCounts) {
    Play();
    const auto icon = [](Node slot) { return slot.Find("Badge/Icon").Get<Image>().sprite->name; };
    const std::pair<const char*, const char*> titles[] = {{"生命：", "icons/heart"}, {"最高分:", "icons/crown"},
                                                          {"步数：", "icons/steps"}, {"目标：", "icons/target"},
                                                          {"关卡：", "icons/flag"},  {"分数", "icons/star"}};
    const Node extra = UI().CreateLeftTopUI();
    for (const auto& [title, sprite] : titles) {
        // The games pass the level's icon, or the score's under "分数".
        UI().SetTitleAndValue3(title, "3", title == std::string("分数") ? SlotIcon::Score : SlotIcon::Level);
        EXPECT_EQ(icon(UI().GuanKaText), sprite) << title;
        // Written straight into the label, without a call to the frame, so the icon has to follow
        // within the next frame.
        extra.ChildAt(0).Get<Text>().text = title;
        StepFrames(1);
        // An extra slot has just its title to go by, so these two are checked in the level's slot
        // alone.
        if (title != std::string("分数") && title != std::string("关卡：")) {
            EXPECT_EQ(icon(extra), sprite) << title;
        }
    }
    extra.ChildAt(0).Get<Text>().text = "Steps:";  // as a game writes it in English
    StepFrames(1);
    EXPECT_EQ(icon(extra), "icons/steps");
    UI().SetTitleAndValue3("生命：", "3", SlotIcon::Level);
    Look("slots");
}

TEST_F(Frame, PanelsPauseAndGiveBackTheTimeScaleThatTheyFound) {
    const EmptyGame& game = Play();
    // A scale other than 1 tells giving back what was found from simply setting time to normal.
    Time::scale = 0.5f;
    Press("HelpTipsBtn");
    // Opened over the help, so two panels pause at once and closing one must not start the game.
    Press("RankTipsBtn");
    Press("RankPanel/Panel/Close");
    EXPECT_EQ(Time::scale, 0) << "the help is still open";
    // After this tap and button A the help is gone, and neither of them may have reached the game
    // beneath.
    Tap(Vec2{100, 500});
    Pad(kPadA);
    EXPECT_EQ(Time::scale, 0.5f);
    EXPECT_EQ(game.presses, 0);

    UI().OpenGameoverPanel();
    // The ranking is opened from the game-over card. Closing it must leave time at 0, as the card
    // is still open.
    Press("RankBtn");
    Pad(kPadB);
    EXPECT_FALSE(UI().RankPanel.active());
    EXPECT_EQ(Time::scale, 0);
    EXPECT_FALSE(ClockRuns());
}

TEST_F(Frame, ARankingThatCannotBeHadResumesTheGameAndIsAskedForAgain) {
    Play();
    // With the server out of reach the panel never shows, so the pause made for it has to be taken
    // back.
    server().SetReachable(false);
    Press("RankTipsBtn");
    EXPECT_TRUE(ShowsText("请求不到排行榜数据"));
    EXPECT_FALSE(UI().RankPanel.active());
    EXPECT_EQ(Time::scale, 1);

    CloseBoxes();
    server().SetReachable(true);
    // Leaves out the request that failed, so that the count at the end covers the presses below
    // alone.
    server().ClearRequests();
    Json places;
    // Fifteen places are sent, more than the panel lists, and the third bears the player's own
    // name, which the panel marks.
    for (int rank = 1; rank <= 15; ++rank) {
        places.Append(Json::Object({{"rank", rank},
                                    {"name", rank == 3 ? "demo" : "小明"},
                                    {"score", 900 - rank},
                                    {"createTime", "2026-01-31 14:05:09"}}));
    }
    server().SetReply("findGameScoreRankByGameName", {Json::Object({{"code", "10000"}, {"content", places}}).Dump()});
    for (int press = 0; press < 3; ++press) Press("RankTipsBtn");
    Look("rank");
    EXPECT_TRUE(ShowsText("3 (我)"));
    EXPECT_FALSE(ShowsText("暂无排名"));
    EXPECT_EQ(UI().RankPanel.Find("Panel/Content").childCount(), 11);
    // Three presses ask the server once.
    EXPECT_EQ(server().requests().size(), 1u);
}

TEST_F(Frame, ANamedPlaceInTheRankingLogsNoOneOut) {
    EmptyGame& game = Play();
    // The player's name reads like the notice that someone has logged in elsewhere. It has to
    // appear as a plain name, with no message box and no quitting.
    const Json place = Json::Object(
        {{"rank", 1}, {"name", "有人在其他地方登录"}, {"score", 900}, {"createTime", "2026-01-31 14:05:09"}});
    server().SetReply("findGameScoreRankByGameName",
                      {Json::Object({{"code", "10000"}, {"content", Json::Array({place})}}).Dump()});
    Press("RankTipsBtn");
    EXPECT_TRUE(UI().RankPanel.active());
    EXPECT_TRUE(ShowsText("有人在其他地方登录"));
    EXPECT_TRUE(MessageBox::BoxUnitList.empty());

    Press("RankPanel/Panel/Close");
    // Lands on the game once the panel has closed, which shows that the game takes presses again.
    Tap(Vec2{100, 500});
    EXPECT_EQ(Time::scale, 1);
    EXPECT_GT(game.presses, 0);
    EXPECT_FALSE(Application::quitRequested);
}

// The parameter is true for English and false for Chinese.
class EmptyRanking : public Frame, public testing::WithParamInterface<bool> {};

TEST_P(EmptyRanking, SaysThatThereIsNoneYet) {
    const bool english = GetParam();
    // Set before Play(), so that the game and its panels come up in the chosen language.
    if (english) UseEnglish();
    Play();
    server().SetReply("findGameScoreRankByGameName",
                      {Json::Object({{"code", "10000"}, {"content", Json::Array()}}).Dump()});
    Press("RankTipsBtn");
    Look("rank_empty");
    EXPECT_TRUE(ShowsText(english ? "No rankings yet" : "暂无排名"));
    EXPECT_EQ(UI().RankPanel.Find("Panel/Content").childCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frame, EmptyRanking, testing::Bool(),
                         [](const auto& info) { return info.param ? "English" : "Chinese"; });

TEST_F(Frame, AReplayUploadsTheScoreOfItsCallOnceAndWaitsForItsCaller) {
    Play();
    const Node extra = UI().CreateLeftTopUI();
    UI().ReplayGame();
    // The call returns with the frame still alive, as the clean-up waits for the end of the frame.
    EXPECT_TRUE(UI().live());
    // Comes after the replay was asked for, so the record must still carry 12 and not 99.
    UI().SetScoreText(99);
    // A second request while the first is under way must not upload another record.
    UI().ReplayGame();
    Settle();

    const auto records = server().GameRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["score"].Text(), "12");
    EXPECT_EQ(Score(), 0);
    // The extra slot was destroyed with the old game, so its node reads as false.
    EXPECT_FALSE(extra);
}

TEST_F(Frame, TheGamepadWorksTheLevelPanelAndTheRing) {
    const EmptyGame& game = Play();
    int continued = 0;
    UI().OpenLevelCompletePanel([&continued] { ++continued; }, "下一关", "你真棒！", true);
    // The level panel leaves the training clock running, unlike the game-over card.
    EXPECT_TRUE(ClockRuns());
    Pad(kPadA);
    EXPECT_EQ(continued, 1);
    // The same button A also belongs to the game's counter, so 0 shows that the panel took it.
    EXPECT_EQ(game.presses, 0);

    const std::string volume = Edata::GetData("Sound_BG", "");
    Pad(kPadFrameKey);
    // The ring begins at the rightmost button, quit. One move to the right wraps round to the
    // last, voice, and the second reaches music.
    PadSideways(1);
    PadSideways(1);
    Pad(kPadA);
    EXPECT_EQ(Edata::GetData("bg_sound.empty", ""), "stop");
    EXPECT_EQ(UI().sound_music(), 0);

    // Two moves the other way lead back to quit, and A then leaves the game.
    PadSideways(-1);
    PadSideways(-1);
    Pad(kPadA);
    Settle();
    EXPECT_EQ(SceneName(), "mainscene");
    // Leaving must give back the volume from before the music was muted for this scene.
    EXPECT_EQ(Edata::GetData("Sound_BG", ""), volume);
    EXPECT_FALSE(UI().IsActiveJoyStick);
}

TEST_F(Frame, TheParameterBoxesChangeTheirStage) {
    Play(TreatmentType::Stereopsis);
    QZController::changeDisPix = 7;
    Press("LTSParamRect/Buttons/Plus");
    // The first press takes 7 to 6.5; the second is stopped by the lower limit and changes
    // nothing.
    Press("LTSParamRect/Buttons/Plus");
    EXPECT_EQ(QZController::changeDisPix, 6.5f);

    TreatManager::currentStage = static_cast<int>(TreatmentType::FusionVision);
    // Switches the running game to another stage, so the box on show has to change without a new
    // load.
    QZController::ChangeTreatToCurrent();
    UI().EnableFusionPad = true;  // the fusion box is the parameter box, not a pad of its own
    EXPECT_FALSE(UI().EnableFusionPad);
    StepFrames(2);
    const Vec2 converge = ScreenPointOf(FindControl("JiHe"));
    PointerDown(converge);
    // The button works while it is held. The second after the release is there to show that the
    // offset stays where it was let go.
    Step(1);
    PointerUp(converge);
    Step(1);
    EXPECT_NEAR(QZController::Instance->move->offset, -20, 1.5f);

    for (const Key key : {Key::Digit2, Key::Digit5, Key::Digit8, Key::Digit0}) PressKey(key);
    Look("monitor");
    EXPECT_TRUE(ShowsText("运行中..."));
}

TEST_F(Frame, TheLongEnglishTimeCardLeavesTheGamesControlsInTheCornerFree) {
    UseEnglish();
    Play();
    // The long card shows while the clock stands still, so the clock is stopped first.
    QZController::StopTime();
    Step(0.6f);
    EXPECT_TRUE(ShowsText("Remaining")) << "with nothing beneath it";

    // Where a game keeps its arrows: clear of the short cards, below the top of the long English one.
    const Node canvas = widgets::ScreenCanvas(SceneManager::game_root, "Controls", 10);
    const Node arrow =
        widgets::IconButton(canvas, "Down", "icons/arrow_down", {-120, 76, 108, 108, anchor::kBottomRight}).node();
    // At both widths the long card has to give way to the arrow beneath it, while the short one
    // stays.
    for (const Int2& size : {Int2{1920, 1080}, Int2{1440, 1080}}) {
        Window::Resize(size);
        Step(0.6f);
        EXPECT_FALSE(Timer::Covers(ScreenRect(arrow))) << size.x;
        EXPECT_FALSE(ShowsText("Remaining")) << size.x;
        const Rect brief = ScreenRect(World::Find("Timer/en/Short"));
        // A rectangle that equals its overlap with the screen lies wholly inside it.
        EXPECT_EQ(Intersection(brief, {{}, Screen::size()}), brief) << "the short card stays";
        SaveShot(fmt::format("frame_time_card_{}", size.x));
    }
    // Has to find the arrow uncovered at the last size, the narrow one.
    Tap(arrow);

    // With the control gone, the corner is free and the long card may return.
    arrow.Hide();
    Step(0.6f);
    EXPECT_TRUE(ShowsText("Remaining"));
}

TEST_F(Frame, TheLongEnglishTimeCardOfEveryListKeepsToTwoLines) {
    UseEnglish();
    Login();
    for (const int stage : {0, 1, 2, 3, 4}) {
        OpenGameList(stage);
        Step(0.6f);
        const Text& text = World::Find("Timer/en/Long/Text").Get<Text>();
        EXPECT_LE(text.layout().lines.size(), 2u) << text.text;
        // An equal size means that the text was not shrunk to fit, so two lines are not won by
        // smaller letters.
        EXPECT_EQ(text.layout().fontSize, text.fontSize) << text.text;
        const Rect card = ScreenRect(text.node().parent());
        EXPECT_EQ(Intersection(card, {{}, Screen::size()}), card) << stage;
        for (const Int2& size : {Int2{1920, 1080}, Int2{1440, 1080}}) {
            Window::Resize(size);
            Step(0.3f);
            SaveShot(fmt::format("frame_list_time_card_{}_{}", stage, size.x));
        }
        // Leaves the list, so the next one is opened from the same place.
        Back();
    }
}

TEST_F(Frame, TheLongEnglishTimeCardComesOverTheShortOneAtTheEnd) {
    UseEnglish();
    Play();
    Step(2);
    UI().OpenGameoverPanel();
    const Node brief = World::Find("Timer/en/Short"), full = World::Find("Timer/en/Long");
    int overlapping = 0;
    // The step sits in the loop's head, so frames that are skipped below still move time on.
    for (int frame = 0; frame < 30; ++frame, StepFrames(1)) {
        if (!ScreenRect(full).Overlaps(ScreenRect(brief))) continue;
        ++overlapping;
        // Two shots of the same frame, with and without the short card, differ just where that
        // card can be seen.
        const Bitmap with = Shot();
        brief.Hide();
        const Bitmap without = Shot();
        brief.Show();
        // Within the long card, but for its rounded corners.
        const Rect over = ScreenRect(full), shown = picture::ChangedArea(with, without);
        // The long card's area is cut by 32 on every side, hence 64 off its size.
        EXPECT_FALSE(shown.Overlaps({over.min + 32.f, over.size - 64.f})) << "the short card shows at frame " << frame;
    }
    // Without a single overlap the loop would have checked nothing and still passed.
    EXPECT_GT(overlapping, 0) << "the two pass each other";
    Look("time_card_end_en");
}

TEST_F(Frame, EveryPanelSpeaksEnglishAndFitsANarrowScreen) {
    UseEnglish();
    // Set before Play(), so that everything is laid out on the narrow screen from the start.
    options.size = Int2{1440, 1080};
    Play(TreatmentType::FusionVision);
    Press("Position4/StopTips");
    Look("fusion_en");
    for (const char* word : {"SanKai", "JiHe", "Auto", "Reset"}) {
        const Text& text = World::Find(std::string("RHSParamRect/Buttons/") + word + "/Text").Get<Text>();
        // The layout's size falls below the text's own when a word does not fit, so equality
        // proves that the button is wide enough.
        EXPECT_EQ(text.layout().fontSize, text.fontSize) << word << " is shrunk to fit its button";
    }
    Press("HelpTipsBtn");
    Look("help_en");
    Press("TipsPanel/Panel/OK");
    Press("RankTipsBtn");
    Look("rank_en");
    Press("RankPanel/Panel/Close");
    UI().OpenLevelCompletePanel({}, "下一关", "你真棒！", true);
    Look("level_en");
    // Opened while the level panel is still up, so the card has to come out on top and its button
    // for leaving has to work.
    UI().OpenGameoverPanel();
    Look("over_en");
    EXPECT_TRUE(ShowsText("Game over"));
    Press("BackBtn");
    Settle();
    EXPECT_EQ(SceneName(), "mainscene");
}

}  // namespace
}  // namespace orvanta
