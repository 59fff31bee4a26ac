/*
 * Drives the film training scenes through their on-screen controls and checks the player, the
 * training clock, the browser's lists and the drawn picture. The `Films` fixture sets the screen
 * size, taps controls in order and measures how far apart the two eyes' pictures lie. Most cases
 * replace a server reply, the home folder or a stored setting first, then enter a scene, because
 * the scene reads these while it opens or when a list is asked for. The last case installs a
 * projection screen that records its calls and compares the sequence.
 */
#include "core/deployment.h"
#include "core/settings/edata.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/media_access.h"
#include "engine/platform/preferences.h"
#include "engine/platform/projection_screen.h"
#include "engine/platform/screen.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "mainscene/video/video_browser.h"
#include "mainscene/video/video_screen.h"
#include "mainscene/video/video_training.h"
#include "tests/support/app_test.h"
#include "treatment/qz_controller.h"

namespace orvanta {
namespace {

class Films : public AppTest {
protected:
    // The pixel positions used below, such as x from 200 to 759 in `Row`, hold for this screen
    // size only.
    Films() { options.size = Int2{960, 540}; }

    // Taps the controls in order. The wait before each tap lets a name refer to something that the
    // previous tap brings up: in "Entry0", "Entry0" the first opens a series and the second picks
    // a film in it. The closing frames let the last tap take effect before the caller checks.
    void Press(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            Step(0.4f);
            Tap(control);
        }
        StepFrames(3);
    }

    static VideoPlayer& Player() { return The<VideoPlayer>(); }

    /// The labels of the rows that the browser lists.
    static std::vector<std::string> Listed() {
        std::vector<std::string> labels;
        // Rows are numbered from 0 without gaps, so the first number that is not found ends the
        // list.
        for (int row = 0; const Node entry = FindControl("Entry" + ToText(row)); ++row)
            labels.push_back(entry.Find("Label").Get<Text>().text);
        return labels;
    }

    /// A home folder with films in "Videos", which is where the device's films are looked for first.
    std::string MakeHome() {
        // The folder must be in place before the browser asks for the start folders. "Music" stays
        // empty, and the returned path ends in a slash so that a test can append "Videos" to it.
        const auto home = DataFolder() / "home";
        create_directories(home / "Videos/Cartoons");
        create_directories(home / "Music");
        copy_file(ProgramFolder() / "media/pond.mp4", home / "Videos/Cartoons/pond.mp4");
        setenv("HOME", home.c_str(), 1);
        return home.string() + "/";
    }

    /// The picture's red and green along a row of the film's upper half.
    static std::array<std::vector<int>, 2> Row(const Bitmap& shot, int y = 330) {
        std::array<std::vector<int>, 2> row;
        // Red carries the left eye's picture and green the right eye's. Index 0 stands for x =
        // 200, and there are 560 samples.
        for (int x = 200; x < 760; ++x) row[0].push_back(shot.At(x, y).r), row[1].push_back(shot.At(x, y).g);
        return row;
    }

    /// By how many pixels the right eye's picture lies to the right of the left eye's.
    static int Separation(const Bitmap& shot, int y = 330) {
        const auto [left, right] = Row(shot, y);
        // Sums the differences between the left row and the right row read `shift` pixels further
        // on. The sum is smallest where the two pictures coincide.
        const auto mismatch = [&](int shift) {
            int sum = 0;
            // The margin of 80 keeps the shifted index inside the row: x runs from 80 to 479, so
            // with shifts of -79 to 79 the index stays between 1 and 558 of 560.
            for (size_t x = 80; x < left.size() - 80; ++x) sum += std::abs(left[x] - right[x + shift]);
            return sum;
        };
        int best = 0;
        // The search starts from 0 and needs a strictly smaller sum, so an even row without detail
        // gives 0.
        for (int shift = -79; shift < 80; ++shift)
            if (mismatch(shift) < mismatch(best)) best = shift;
        return best;
    }
};

// The parameter is the scene's name, and also names the screenshot and the test.
struct FilmsInEveryMode : Films, testing::WithParamInterface<const char*> {};

TEST_P(FilmsInEveryMode, PlayPauseSeekAndGoOnToTheNext) {
    UseEnglish();
    Enter(GetParam());
    Step(1);
    EXPECT_FALSE(ClockRuns());
    SaveShot("video_chooser");
    Press({"Network", "Entry0", "Entry0"});
    // The training time counts down, hence the earlier value minus the later one further on.
    const float before = TreatManager::UseTime;
    Step(2);
    EXPECT_NEAR(Player().time(), 2, 0.1);
    EXPECT_NEAR(before - TreatManager::UseTime, 2, 0.1);
    SaveShot(GetParam());

    Press({"Pause"});
    const float paused = Player().time();
    Step(1);
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Player().time(), paused);

    // Seeks while paused, by tapping at 90% of the track's width and half its height.
    const Rect track = ScreenRect(FindControl("Progress"));
    Tap(track.min + track.size * Vec2{0.9f, 0.5f});
    EXPECT_NEAR(Player().time(), 0.9 * Player().length(), 0.5);
    Press({"Play"});
    // The time stood near 90%, so a value below 1 s means that a film has started from its
    // beginning. The length then tells which one.
    ASSERT_TRUE(StepUntil([] { return Player().playing() && Player().time() < 1; }, 5));
    EXPECT_TRUE(ClockRuns());
    EXPECT_EQ(Player().length(), 16);  // the second of the series
    Leave();
    // Two films played in one visit still make a single record.
    EXPECT_EQ(server().GameRecords().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, FilmsInEveryMode,
                         testing::Values("video_simultaneous", "video_fusion", "video_stereopsis", "video_stimulation"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Films, TheStrongEyeIsDimmed) {
    // Has to come before the scene is entered, as the check data is loaded when the scene is
    // created. The record says that the left eye is suppressed and gives a contrast of 0.5, so the
    // right eye's green is expected at half the red.
    server().AddCheck("simultaneousvisioncheck", "左眼被抑制", "对比度:0.5");
    Enter("video_simultaneous");
    Press({"Network", "Entry0", "Entry0"});
    const Pixel middle = Shot().At(480, 330);
    // Rules out a dark pixel, for which the ratio below would hold trivially.
    EXPECT_GT(middle.r, 100);
    EXPECT_NEAR(middle.g, middle.r / 2, 2);
}

TEST_F(Films, TheHalvesDriftWithTheTrainer) {
    Enter("video_fusion");
    Press({"Network", "Entry0", "Entry0"});
    const MoveManager& trainer = *QZController::Instance->move;
    // Waits for a drift well above the tolerance of one pixel. Each eye's half moves by the offset
    // in opposite directions, so an offset of 9 puts the pictures 18 pixels apart.
    ASSERT_TRUE(StepUntil([&] { return std::abs(trainer.offset) > 8; }));
    EXPECT_NEAR(Separation(Shot(), 230), 2 * trainer.offset, 1);
}

TEST_F(Films, A3DFilmGivesEachEyeItsOwnViewAndIsListedOnlyForStereopsis) {
    Enter("video_fusion");
    Press({"Network"});
    EXPECT_FALSE(FindControl("Entry1"));
    Leave();

    Enter("video_stereopsis");
    // A film that is alone in its series is listed as itself, so one tap plays it.
    Press({"Network", "Entry1"});
    Step(3);
    SaveShot("video_3d");
    // Both rows are read from one shot, so they show the same moment of the film.
    const Bitmap shot = Shot();
    // A negative separation puts the right eye's picture to the left, so the lines of sight cross
    // in front of the screen. The row at 200 has no separation and lies in the screen's plane.
    EXPECT_LT(Separation(shot, 300), -4);  // the fish floats in front
    EXPECT_EQ(Separation(shot, 200), 0);
}

TEST_F(Films, TheRotateHintShowsItsCardWhileThePointerRestsOnIt) {
    UseEnglish();
    Enter("video_stereopsis");
    Press({"Network", "Entry0", "Entry0"});
    const Node card = The<QZVideo>().rotateTip;
    EXPECT_FALSE(card.activeSelf());
    PointerMove(ScreenPointOf(FindControl("Rotate")));
    EXPECT_TRUE(card.activeSelf());
    SaveShot("video_rotate_tip");
    // The middle of the screen is off the hint, which ends the hover.
    PointerMove(Screen::size() / 2.f);
    EXPECT_FALSE(card.activeSelf());
}

TEST_F(Films, TheVolumeSliderShowsTheStoredVolumeEachTimeItIsShown) {
    Edata::SetData("Real_Sound_BG", "0.25");  // which every start puts in effect
    Enter("video_fusion");
    Press({"Network", "Entry0", "Entry0"});
    auto& volume = The<VideoController>();
    EXPECT_EQ(volume.slider_sound->value, 0.25f);
    const Rect track = ScreenRect(FindControl("Volume/Slider"));
    Tap(track.min + track.size * Vec2{0.8f, 0.5f});
    EXPECT_GT(volume.slider_sound->value, 0.5f);
    // The volume is stored as text, hence the small tolerance.
    EXPECT_NEAR(Edata::GetFloat("Sound_BG", 0), volume.slider_sound->value, 1e-5f);

    // Changes the stored volume behind the slider's back. Only hiding and showing the node again
    // makes the slider read it.
    Edata::SetData("Sound_BG", "0.5");
    volume.node().Hide();
    StepFrames(1);
    volume.node().Show();
    EXPECT_EQ(volume.slider_sound->value, 0.5f);
}

TEST_F(Films, BadEntriesAreSkippedAndBadFilmsAreReported) {
    server().SetReply("broken.mp4", {.body = "no film"});
    const auto item = [](const std::string& url, const char* episode) {
        return Json::Object({{"seriesCode", url}, {"url", url}, {"episode", episode}});
    };
    // The first three are dropped: one is not on the web, one has an episode that is no number,
    // one has an empty address. The last two are well formed and fail only when played. Each uses
    // its address as series code, so each is listed as a film of its own.
    const Json list =
        Json::Array({item("file:///etc/passwd", "1"), item(server().url() + "x.mp4", "one"), item("", "1"),
                     item(server().url() + "broken.mp4", "1"), item("http://127.0.0.1:1/dead.mp4", "1")});
    server().SetReply("animationUrl", {.body = Json::Object({{"code", "10000"}, {"content", list}}).Dump()});
    Enter("video_fusion");
    for (const char* entry : {"Entry0", "Entry1"}) {
        Press({"Network"});
        EXPECT_FALSE(FindControl("Entry2"));
        Press({entry});
        // Exactly one box: the loading message has to be gone by the time the error is shown.
        EXPECT_EQ(MessageBox::BoxUnitList.size(), 1u);
        EXPECT_FALSE(ClockRuns());
        // Closes the error and opens the browser again for the next entry.
        Press({"OK", "Open"});
    }
}

TEST_F(Films, ALocalFolderListsOnlyFilmsAndThePictureNeverShrinksAway) {
    Enter("video_stimulation");
    // This home has no "Videos", so the home folder itself is listed. One row is expected: the
    // hidden folder and the text file are left out, and the upper-case extension still counts as a
    // film.
    const auto home = DataFolder() / "home";
    create_directories(home / ".hidden");
    WriteFileAtomically(home / "notes.txt", "");
    copy_file(ProgramFolder() / "media/pond.mp4", home / "MINE.MP4");
    setenv("HOME", home.c_str(), 1);
    Press({"Local"});
    SaveShot("video_folder");
    EXPECT_FALSE(FindControl("Entry1"));
    Press({"Entry0"});
    EXPECT_TRUE(Player().playing());

    PointerDown(ScreenPointOf(FindControl("Smaller")));
    // Both sides shrink by 150 units a second. From a height of 740 the limit of 100 is reached
    // after about 4.3 s, and the rest of the time shows that it holds.
    Step(8);
    EXPECT_NEAR(Preferences::GetFloat("video_sizeDelta_height"), 100, 3);
}

TEST_F(Films, BackRetracesTheFoldersShownAndTheDropDownOffersTheStartFolders) {
    UseEnglish();
    const std::string home = MakeHome();
    Enter("video_stereopsis");
    Press({"Local"});
    EXPECT_THAT(Listed(), testing::ElementsAre("Cartoons"));
    EXPECT_THAT(The<Dropdown>().options, testing::ElementsAre(home + "Videos/", home));
    SaveShot("video_folders");

    Press({"DiskDropdown"});
    SaveShot("video_start_folders");
    Press({"Item 1"});
    EXPECT_THAT(Listed(), testing::ElementsAre("Music", "Videos"));
    // The history now runs "Videos", home, "Videos", "Cartoons".
    Press({"Entry1", "Entry0"});
    EXPECT_THAT(Listed(), testing::ElementsAre("pond.mp4"));
    EXPECT_TRUE(ShowsText(home + "Videos/Cartoons"));
    Press({"Back"});
    EXPECT_THAT(Listed(), testing::ElementsAre("Cartoons"));
    EXPECT_TRUE(ShowsText(home + "Videos"));
    // The first of these leads to the home folder, the second to the "Videos" that was shown
    // first.
    Press({"Back", "Back"});
    EXPECT_THAT(Listed(), testing::ElementsAre("Cartoons"));
    // With one folder left in the history, back leads to its parent, which takes the place of it.
    Press({"Back"});
    EXPECT_THAT(Listed(), testing::ElementsAre("Music", "Videos"));
    EXPECT_TRUE(ShowsText(home));
    EXPECT_FALSE(ShowsText(home + "Videos"));
    EXPECT_THAT(VideoBrowser::OldPath, testing::ElementsAre(home));
    // The folder on show is also stored, and follows each step back.
    EXPECT_EQ(Edata::GetData("LiSiDir", ""), home);
    // But not beyond the start folders.
    Press({"Back"});
    EXPECT_THAT(Listed(), testing::ElementsAre("Music", "Videos"));
    EXPECT_THAT(VideoBrowser::OldPath, testing::ElementsAre(home));

    // The server's list is not a step to go back to; the series in it is, as the list itself.
    Press({"Home"});
    SaveShot("video_network_list");
    EXPECT_THAT(Listed(), testing::ElementsAre("Little journeys", "The pond in 3D"));
    EXPECT_FALSE(FindControl("DiskDropdown"));
    // The history holds the home folder and then the series, so one step back drops the series and
    // lands on the folder, past the server's list.
    Press({"Entry0", "Back"});
    EXPECT_THAT(Listed(), testing::ElementsAre("Music", "Videos"));
    Press({"Back"});
    EXPECT_THAT(Listed(), testing::ElementsAre("Music", "Videos"));
}

TEST_F(Films, TheSystemsRootIsNoStartFolder) {
    // A home that is the root, empty or relative must not yield the root. Back stops at the start
    // folders, so the root among them would open the whole file system to browsing.
    for (const char* home : {"/", "", "relative"}) {
        setenv("HOME", home, 1);
        EXPECT_THAT(MediaAccess::StartFolders(), testing::Not(testing::Contains(std::filesystem::path("/")))) << home;
    }
}

TEST_F(Films, BackFromTheServersListStaysThereAndShowingItStopsTheClock) {
    Enter("video_fusion");
    // No folder was shown before, so the series is the only step in the history and Back leads to
    // the list itself.
    Press({"Network", "Entry0", "Back"});
    EXPECT_THAT(Listed(), testing::ElementsAre("小小旅行"));
    Press({"Back"});
    EXPECT_THAT(Listed(), testing::ElementsAre("小小旅行"));
    EXPECT_EQ(VideoBrowser::OldPath.size(), 1u);

    Press({"Entry0", "Entry0"});
    ASSERT_TRUE(StepUntil([] { return ClockRuns(); }));
    // The film is still running here. Showing the server's list has to stop the training clock.
    Press({"Open", "Network"});
    EXPECT_FALSE(ClockRuns());
}

TEST_F(Films, TheClientEditionOffersOnlyTheDevicesFilms) {
    // Set before the scene is entered. Neither the chooser nor the folder view may then offer a
    // way to the server's films.
    Deployment::vkdEdition = true;
    MakeHome();
    Enter("video_stereopsis");
    EXPECT_FALSE(FindControl("Network"));
    Press({"Local"});
    EXPECT_THAT(Listed(), testing::ElementsAre("Cartoons"));
    EXPECT_FALSE(FindControl("Home"));
}

TEST_F(Films, ASecondPressOnAFilmWithinHalfASecondOnlyStartsTheClock) {
    Enter("video_fusion");
    Press({"Network", "Entry0"});
    // Fetched before the tap, since the row cannot be found once the list has closed.
    Files& film = FindControl("Entry0").Get<Files>();
    Press({"Entry0"});
    Step(0.3f);
    const float played = Player().time();
    EXPECT_GT(played, 0);
    // The row has gone with the list, so its handler is called as a second press would.
    QZController::StopTime();
    film.onClick();
    EXPECT_TRUE(ClockRuns());
    EXPECT_GE(Player().time(), played);

    // This press comes 0.3 s after the second but more than 0.6 s after the first. That it
    // restarts the film shows that the half second counts from the press that started it.
    Step(0.3f);
    film.onClick();
    EXPECT_EQ(Player().time(), 0);  // it starts again
}

TEST_F(Films, EachFilmOfAMixedListPlaysAsItsOwnKind) {
    const std::string media = Replace(server().url(), "/api/", "/media/");
    const auto item = [&media](const char* name, const char* episode) {
        return Json::Object({{"seriesCode", name}, {"url", media + name}, {"episode", episode}});
    };
    const Json list = Json::Array({item("meadow.mp4", "1"), item("pond_3d.mp4", "2")});
    server().SetReply("animationUrl", {.body = Json::Object({{"code", "10000"}, {"content", list}}).Dump()});
    Enter("video_stereopsis");
    // Starts with the last film of the list, so the one that follows wraps round to the first.
    Press({"Network", "Entry1"});
    ASSERT_TRUE(StepUntil([] { return Player().playing(); }));
    EXPECT_TRUE(The<QZVideo>().Canvas3DVideo.activeSelf());

    const Rect track = ScreenRect(FindControl("Progress"));
    Tap(track.min + track.size * Vec2{0.97f, 0.5f});
    ASSERT_TRUE(StepUntil([] { return Player().playing() && Player().time() < 1; }, 5));
    // The plain film has to switch the two-view canvas off again, though the scene still allows
    // 3D.
    EXPECT_FALSE(The<QZVideo>().Canvas3DVideo.activeSelf());
    EXPECT_EQ(Player().length(), 16);  // the plain film
}

// Writes the calls it receives into one string, in order, so that a test can compare a whole
// sequence at once.
struct RecordingScreen : ProjectionScreen {
    int GetHandle() override { return 1; }
    void SetCallBack(int slot, Callback callback) override { callbacks[slot] = std::move(callback); }
    void Start() override { calls += "start "; }
    void Exit() override { calls += "exit "; }
    void SetParam(int slot, float value) override { calls += fmt::format("{}={} ", slot, value); }
    // The value for slot 12 is left out, so the recorded sequence is the same whatever value is
    // sent.
    void SetModel(int slot, int value) override { calls += slot == 12 ? "type " : fmt::format("{}:{} ", slot, value); }
    bool GetKeUpPress() override { return false; }
    bool GetKeDownPress() override { return false; }
    void ShowWindow(bool maximised) override { calls += maximised ? "show " : "hide "; }

    std::map<int, Callback> callbacks;
    std::string calls;
};

TEST_F(Films, AProjectionGetsItsParametersAndEndsWithTheScene) {
    // Installed before the scene is entered. The cast below relies on this line.
    ProjectionScreen::installed = std::make_unique<RecordingScreen>();
    auto& screen = static_cast<RecordingScreen&>(*ProjectionScreen::installed);
    Enter("video_stimulation");
    The<VideoScreen>().StartTrainWin();
    EXPECT_EQ(screen.callbacks.at(4)(""), "0");
    // The exchange empties the record, so each later check sees only the calls made since. Slot 9
    // may hold any number here.
    EXPECT_THAT(std::exchange(screen.calls, ""), testing::MatchesRegex("start hide 1=4 9=[0-9.]+ 4:1 13:0 14=1 "));
    screen.callbacks.at(1)("");
    EXPECT_TRUE(ClockRuns());
    // The bands change twice in this time: slot 4 goes from 1 to 2 and 3, slot 13 from 0 to 1 and
    // 2.
    Step(30.1f);
    EXPECT_EQ(std::exchange(screen.calls, ""), "4:2 13:1 type 4:3 13:2 type ");

    EXPECT_EQ(screen.callbacks.at(3)(""), "1");
    EXPECT_FALSE(ClockRuns());
    EXPECT_TRUE(MessageBox::BoxUnitList.empty());
    // The second start gets no callback 4, and no parameters appear in the record below: they are
    // sent on that callback, not by the start itself. "show" comes from callback 3 and "exit" from
    // leaving the scene.
    The<VideoScreen>().StartTrainWin();
    FrameActions::BackMainGame();
    Settle();
    EXPECT_EQ(screen.calls, "show start hide exit ");
}

}  // namespace
}  // namespace orvanta
