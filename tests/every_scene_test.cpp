// What every scene must do, in every stage that lists it. A new scene is covered by being added.
//
// Where a scene's own rules say otherwise, its scene.json sets the demand to false under "test":
//   "time"    training time counts during random play (never asked of checks and mocks)
//   "eyes"    in stages 0 to 2, some object has an eye side or a disparity (likewise)
//   "quit"    the frame's quit button can be pressed
//   "replay"  the frame's replay loads it again (never asked of checks and mocks)
//
// In stage 0 each object that one eye sees is dimmed for that eye to the last check's contrast, and no further.
//
// ORVANTA_PLAY_SECONDS and ORVANTA_SEED make the random play longer or different.

#include <regex>

#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "core/server/game_param.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "games/kit/level_file.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"
#include "tests/support/app_test.h"
#include "tests/support/level_files.h"
#include "tools/drive/random_player.h"
#include "treatment/alpha_manager.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

enum class Edition { Online, Offline, CheckOnly };

struct Case {
    std::string scene;
    int stage;
    Edition edition;
};

void PrintTo(const Case&, std::ostream*) {}

/// Online in each stage, offline in the first, and the check-only list in its own mode.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    std::set<std::string> seen;
    const Json table = TextTable("Txt/scene");
    for (const auto& [list, entries] : table.members())
        for (const Json& entry : entries.items()) {
            const std::string scene = entry["sceneName"].Text();
            if (list == "sceneCheck") {
                if (scene != "allCheck") cases.push_back({scene, 0, Edition::CheckOnly});
            } else if (seen.insert(scene).second) {
                for (const Json& stage : entry["treatmentType"].items())
                    cases.push_back({scene, stage.Int(), Edition::Online});
                cases.push_back({scene, entry["treatmentType"][0].Int(), Edition::Offline});
            }
        }
    return cases;
}

class EveryScene : public AppTest, public testing::WithParamInterface<Case> {
protected:
    EveryScene() {
        seed = Setting("ORVANTA_SEED", 1);
        options.size = GetParam().edition == Edition::Offline ? Int2{640, 480} : Int2{768, 432};
        UseEnglish();
        if (GetParam().edition == Edition::Offline) UseOfflineEdition();
        if (GetParam().edition == Edition::CheckOnly) UseCheckOnlyMode();
        if (GetParam().edition == Edition::Online) server().SetPlan({{.stage = GetParam().stage, .seconds = 36000}});
    }

    static bool Demands(const char* key) {
        return TextTable("Txt/scene_sources")[GetParam().scene]["test"][key].Bool(true);
    }
    static bool InScene() { return SceneName() == GetParam().scene; }
    void EnterScene() { Enter(GetParam().scene, GetParam().stage); }

    void ExpectItsContent() {
        EXPECT_TRUE(FindAsset<Sprite>("tiles/" + SceneManager::currentSceneInfo.iconName)) << "no icon";
        EXPECT_FALSE(TipsController::TipsText().empty()) << "no help text";
        Audio::TakeStarted();
        TipsController::TipsAudio();
        EXPECT_FALSE(Audio::TakeStarted().empty()) << "no spoken tip";

        // Between the frame's bars. What a game sends in from an edge, over stripes that are plain for a moment, may
        // take a little longer to get there.
        const auto shades = [this] {
            const Bitmap shot = Shot();
            std::set<int> found;
            for (int y = shot.height() / 6; y < shot.height() * 5 / 6; ++y)
                for (int x = 0; x < shot.width(); ++x)
                    found.insert(shot.At(x, y).r + shot.At(x, y).g + shot.At(x, y).b);
            return found.size();
        };
        constexpr float kLaterSeconds = 2;
        size_t seen = shades();
        if (seen <= 1) {
            Step(kLaterSeconds);
            seen = shades();
        }
        EXPECT_GT(seen, 1u) << "a blank picture";

        for (const kit::RegisteredLevelFile& file : kit::LevelFilesOf(GetParam().scene)) try {
                file.check();
            } catch (const kit::LevelError& error) {
                ADD_FAILURE() << error.what();
            }
    }

    /// Opens a panel of the frame, where the scene offers it, and closes it again.
    void OpenAndClose(const char* button, Node panel) {
        if (!FindControl(button)) return;
        const float scale = Time::scale;
        Tap(button);
        Step(0.4f);
        EXPECT_TRUE(panel.activeSelf()) << button;
        Tap(button);
        EXPECT_EQ(Time::scale, scale) << button;
    }

    /// Back in the scene when it was left, by a button of its own or at its end, or for another scene.
    void ReturnToScene() {
        if (InScene()) return;
        Back();
        EnterScene();
    }

    void Play(float seconds) {
        for (const float end = Time::unscaledElapsed() + seconds; Time::unscaledElapsed() < end;) {
            ReturnToScene();
            player_.Act();
            timeCounted_ |= ClockRuns();
            eyesParted_ |= std::ranges::any_of(SteroController::Container2D, [](const Stero2D* object) {
                return object->offset != 0 || object->steroSide == SteroSide::Left ||
                       object->steroSide == SteroSide::Right;
            });
        }
        Settle();  // The last press may have begun a replay.
        ReturnToScene();
        CloseBoxes();
    }

    void Replay() {
        const Node before = SceneManager::game_curr;
        FrameActions::ReplayGame();
        Settle();
        EXPECT_TRUE(!before && InScene()) << "not replayed";
    }

    void Quit() {
        if (Demands("quit"))
            Tap("QuitGame");
        else
            FrameActions::BackMainGame();
        Settle();
        ASSERT_EQ(SceneName(), "mainscene");
    }

    void ExpectNothingLeftBehind(size_t rootsBefore) {
        Step(2);
        ExpectTheLobbyAsItWas(rootsBefore, ClockRuns());
    }

    /// Enters afresh with the same random numbers, and measures how much each object that one eye sees changes that
    /// eye's channel on the bare ground, alone: red for the left eye, blue for the right, as the tests' glasses have
    /// it. Over other pictures of that eye a change would not be in proportion to the eye's contrast.
    std::map<std::string, std::pair<SteroSide, int>> OneEyeContrasts() {
        constexpr size_t kMostObjects = 8;
        SeedRandom(static_cast<uint64_t>(Setting("ORVANTA_SEED", 1)));
        EnterScene();
        Step(0.5f);
        std::vector<std::pair<Node, bool>> copies;
        std::vector<Stero2D*> objects;
        for (Stero2D* object : SteroController::Container2D) {
            for (const Node copy : {object->Left0.node, object->Right0.node})
                if (copy) copies.emplace_back(copy, copy.activeSelf());
            if (object->node().active() && object->Left0.node && object->steroObjectType == SteroObjectType::Normal &&
                (object->steroSide == SteroSide::Left || object->steroSide == SteroSide::Right))
                objects.push_back(object);
        }
        std::ranges::sort(objects, {}, [](const Stero2D* object) { return object->node().path(); });
        if (objects.size() > kMostObjects) objects.resize(kMostObjects);

        for (const auto& [copy, shown] : copies) copy.Hide();
        const Bitmap ground = Shot();
        std::map<std::string, std::pair<SteroSide, int>> contrasts;
        for (Stero2D* object : objects) {
            const bool left = object->steroSide == SteroSide::Left;
            const Node copy = (left ? object->Left0 : object->Right0).node;
            copy.Show();
            const Bitmap alone = Shot();
            copy.Hide();
            int most = 0;
            for (int y = 0; y < ground.height(); ++y)
                for (int x = 0; x < ground.width(); ++x) {
                    const Pixel a = alone.At(x, y), b = ground.At(x, y);
                    most = std::max(most, std::abs(left ? a.r - b.r : a.b - b.b));
                }
            contrasts[object->node().path()] = {object->steroSide, most};
        }
        for (const auto& [copy, shown] : copies) copy.SetActive(shown);
        return contrasts;
    }

    RandomPlayer player_{*this, static_cast<uint64_t>(Setting("ORVANTA_SEED", 1))};
    bool timeCounted_ = false, eyesParted_ = false;
};

TEST_P(EveryScene, SurvivesRandomPlayAndLeavesNothingBehind) {
    Boot();
    const size_t roots = World::roots().size();
    EnterScene();
    const bool training = SceneManager::currentSceneInfo.sceneType == SceneType::Train;
    Step(1);
    CloseBoxes();
    ExpectItsContent();
    OpenAndClose("HelpTipsBtn", QZController::UI->TipsPanel);
    OpenAndClose("RankTipsBtn", QZController::UI->RankPanel);

    Play(Setting("ORVANTA_PLAY_SECONDS", 12));
    if (training && Demands("replay")) Replay();
    Play(3);
    Shot();
    const size_t records = server().GameRecords().size();
    ASSERT_NO_FATAL_FAILURE(Quit());
    const int score = Score();
    ExpectNothingLeftBehind(roots);
    if (!training) return;

    EXPECT_TRUE(timeCounted_ || !Demands("time")) << "training time never counted";
    EXPECT_TRUE(eyesParted_ || GetParam().stage > 2 || !Demands("eyes")) << "both eyes saw the same";
    if (GetParam().edition != Edition::Online) return;
    ASSERT_EQ(server().GameRecords().size(), records + 1);
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
}

// The contrast trainer dims the weaker eye's pictures to the contrast of the last check, and nothing else may dim
// them further: what one eye sees changes that eye's channel half as much where the check dimmed it to a half as
// where it dimmed the other eye.
TEST_P(EveryScene, DimsTheWeakerEyeToTheChecksContrastAndNoFurther) {
    if (GetParam().stage != 0 || GetParam().edition != Edition::Online) GTEST_SKIP() << "for stage 0, online";
    constexpr float kContrast = 0.5f, kLeeway = 0.1f;
    constexpr int kPlain = 60;
    server().AddCheck("simultaneousvisioncheck", "右眼被抑制", "对比度:0.5");
    // Once before, so that both measured visits come from the same place by the same way.
    EnterScene();
    if (SceneManager::currentSceneInfo.sceneType != SceneType::Train) GTEST_SKIP() << "for games";
    if (!AlphaManager::IsEnable) GTEST_SKIP() << "for games that train with the contrast trainer";
    Leave();
    const auto leftDimmed = OneEyeContrasts();
    ASSERT_EQ(AlphaManager::Alpha, kContrast);
    Leave();
    server().AddCheck("simultaneousvisioncheck", "左眼被抑制", "对比度:0.5");
    GameParam::NeedUpdate_SimultaneousVision = true;
    const auto rightDimmed = OneEyeContrasts();

    for (const auto& [path, seen] : leftDimmed) {
        const auto other = rightDimmed.find(path);
        if (other == rightDimmed.end() || other->second.first != seen.first) continue;
        const bool left = seen.first == SteroSide::Left;
        const int dimmed = left ? seen.second : other->second.second, full = left ? other->second.second : seen.second;
        if (full < kPlain) continue;
        EXPECT_NEAR(static_cast<float>(dimmed) / full, kContrast, kLeeway)
            << path << " for the " << (left ? "left" : "right") << " eye: " << dimmed << " dimmed, " << full << " full";
    }
}

/// A level file damaged in one way: its name, its text, and whether it may still read, as numbers that stay within
/// their bounds or a file cut to rows that are all that its game needs.
struct Damage {
    std::string name, text;
    bool mayRead = false;
};

/// The ways in which a level file is damaged, for a file that may hold `mostRows` rows or levels: emptied, garbled, its
/// numbers changed, cut short, and repeated far past that bound.
std::vector<Damage> DamagedTexts(const std::string& shipped, int mostRows) {
    const std::regex number("[0-9]+(\\.[0-9]+)?");
    std::vector<std::string> rows;
    for (const std::string& line : Split(shipped, "\n"))
        if (line.find_first_not_of(" \t\r") != std::string::npos && !line.starts_with('#')) rows.push_back(line);
    const auto firstRows = [&rows](size_t count) {
        std::string text;
        for (size_t row = 0; row < count; ++row) text += rows[row] + "\n";
        return text;
    };
    // Each copy of the file holds a level at least, whatever a level's rows are.
    std::string repeated;
    for (int copy = 0; copy <= mostRows; ++copy) repeated += shipped + "\n";
    std::vector<Damage> damages{{"empty", ""},
                                {"only comments", "# the levels\n\n# none yet\n"},
                                {"junk", "@@ {x} \xff\xfe 金, ;;\n~"},
                                {"large numbers", std::regex_replace(shipped, number, "999999999"), true},
                                {"negative numbers", std::regex_replace(shipped, number, "-$&"), true},
                                {"numbers of -1", std::regex_replace(shipped, number, "-1"), true},
                                {"its first row", firstRows(1), true},
                                {"rows repeated past the bound", repeated}};
    if (rows.size() / 2 > 1) damages.push_back({"half its rows", firstRows(rows.size() / 2), true});
    return damages;
}

/// A scene that carries a level file gives up its start where the file is damaged: the message box and the lobby,
/// no record, and nothing left behind, whenever the game reads the file. Numbers made large or negative, and a file
/// cut to rows that are all that its game needs, may still read; the game then plays as with any file that reads, and
/// must not fault. One application for all, to keep it quick.
class DamagedLevelFiles : public LevelFileTest {
protected:
    void ExpectEachDamageToEndInTheLobby(const Json& scene, const kit::RegisteredLevelFile& file) {
        for (const Damage& damage : DamagedTexts(ShippedText(scene, file), file.mostRows)) {
            SCOPED_TRACE(fmt::format("{} {} {}", file.scene, file.asset, damage.name));
            ASSERT_NO_FATAL_FAILURE(Install(scene, file, damage.text));
            const size_t records = server().GameRecords().size();
            if (EnterEndsInTheLobby(scene))
                ExpectTheBox(file, records);
            else
                ExpectToPlayOn(file, damage.mayRead);
            ExpectTheLobbyAsItWas();
            if (HasFailure()) break;
        }
        Restore(scene);
    }

    /// The file still reads: the game runs as usual, and is left.
    void ExpectToPlayOn(const kit::RegisteredLevelFile& file, bool mayRead) {
        try {
            file.check();
            EXPECT_TRUE(mayRead) << "the file reads";
        } catch (const kit::LevelError& error) {
            ADD_FAILURE() << "the game goes on: " << error.what();
            return;
        }
        Step(3);
        FrameActions::BackMainGame();
        Settle();
        EXPECT_EQ(SceneName(), "mainscene");
    }
};

TEST_F(DamagedLevelFiles, EndTheGameWithTheMessageBoxAndTheLobby) {
    Start();
    const int files = ForEachLevelFile([this](const Json& scene, const kit::RegisteredLevelFile& file) {
        ExpectEachDamageToEndInTheLobby(scene, file);
    });
    EXPECT_GE(files, 30);
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    constexpr const char* kEditions[] = {"online", "offline", "checkOnly"};
    return fmt::format("{}_{}_{}", info.param.scene, info.param.stage, kEditions[static_cast<int>(info.param.edition)]);
}

INSTANTIATE_TEST_SUITE_P(All, EveryScene, testing::ValuesIn(AllCases()), NameOf);

}  // namespace
}  // namespace orvanta
