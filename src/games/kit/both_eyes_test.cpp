// Through the glasses each eye sees one colour channel, so a word in the wrong colour is gone for one eye, and a word
// that the eyes see apart is seen twice by a child who cannot yet fuse. Every scene is held to this in each binocular
// stage that lists it; only texts that a scene shows to one eye on purpose are exempt. What a scene shows to one eye
// alone leaves every pixel of the other eye's channels as it was, and a scene listed there gives each eye a picture of
// its own.

#include "core/look/widgets.h"
#include "core/panels/timer.h"
#include "engine/assets/text_asset.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "games/kit/game.h"
#include "tests/support/app_test.h"
#include "tests/support/eyes.h"
#include "treatment/scene_manager.h"

namespace orvanta::kit {
namespace {

struct Listed {
    std::string scene;
    int stage;
    bool english = false;
};

void PrintTo(const Listed&, std::ostream*) {}

/// Every scene of the lists of the binocular stages, in each of them that lists it, in both languages.
std::vector<Listed> BinocularScenes() {
    std::vector<Listed> scenes;
    const auto table = FindAsset<TextAsset>("Txt/scene");
    if (!table) return scenes;
    const Json lists = Json::Parse(table->text);
    for (const auto& [list, entries] : lists.members()) {
        if (list == "sceneCheck") continue;
        for (const Json& entry : entries.items()) {
            const std::string scene = entry["sceneName"].Text();
            for (const Json& stage : entry["treatmentType"].items())
                if (IsBinocularStage(stage.Int()) && std::ranges::none_of(scenes, [&](const Listed& listed) {
                        return listed.scene == scene && listed.stage == stage.Int();
                    }))
                    for (const bool english : {false, true}) scenes.push_back({scene, stage.Int(), english});
        }
    }
    return scenes;
}

class EverySceneReadsToBothEyes : public AppTest, public testing::WithParamInterface<Listed> {
protected:
    EverySceneReadsToBothEyes() {
        options.size = Int2{1280, 720};
        if (GetParam().english) UseEnglish();
    }

    void Look(const std::string& when) {
        for (const std::string& text : eyes::UnreadableTexts(*this)) unreadable_.push_back(when + ": " + text);
    }
    void LookAtPanel(const char* button) {
        if (!FindControl(button)) return;
        Tap(button);
        Step(0.4f);
        Look(button);
        SaveShot(fmt::format("both_eyes_{}", button));
        Tap(button);
        Step(0.2f);
    }

    std::vector<std::string> unreadable_;
};

TEST_P(EverySceneReadsToBothEyes, ItsFrameDialogsAndInstructions) {
    Enter(GetParam().scene, GetParam().stage);
    Step(1);
    Look("at the start");
    CloseBoxes();
    Step(1);
    Look("in play");
    SaveShot("both_eyes");
    int ownPictures = eyes::SeenByOneEye(*this);
    // Scenes whose red and green items are their own, and not stereo objects, have nothing to show here.
    for (const eyes::OneEyeShowing& showing : eyes::ShowToOneEye(*this))
        EXPECT_EQ(showing.otherPixels, 0) << "beside " << showing.ownPixels << " for its own eye";
    Step(3);
    Look("later in play");
    ownPictures = std::max(ownPictures, eyes::SeenByOneEye(*this));
    // Where the scene's own rules have both eyes see one picture, as through prisms, its scene.json says so. A trace,
    // as the edges of a picture that the eyes see a pixel apart, is not enough.
    const auto sources = Json::Parse(FindAsset<TextAsset>("Txt/scene_sources")->text);
    if (sources[GetParam().scene]["test"]["eyes"].Bool(true)) {
        EXPECT_GE(ownPictures, Screen::size().x * Screen::size().y / 4000) << "the eyes see the same picture";
    }
    LookAtPanel("HelpTipsBtn");
    LookAtPanel("RankTipsBtn");
    FrameActions::OpenGameoverPanel();
    Step(1);
    Look("at the end");
    SaveShot("both_eyes_end");
    EXPECT_THAT(unreadable_, testing::IsEmpty());
}

std::string NameOf(const testing::TestParamInfo<Listed>& info) {
    return fmt::format("{}_{}_{}", info.param.scene, info.param.stage, info.param.english ? "en" : "cn");
}

INSTANTIATE_TEST_SUITE_P(Binocular, EverySceneReadsToBothEyes, testing::ValuesIn(BinocularScenes()), NameOf);

using BothEyes = AppTest;

TEST_F(BothEyes, AWordInOneEyesColourIsUnreadableToTheOther) {
    options.size = Int2{960, 540};
    Enter("video_simultaneous");
    const Node canvas = widgets::ScreenCanvas(SceneManager::game_curr, "Card", widgets::order::kBoxes);
    widgets::Picture(canvas, "Card", "ui/square", {0, 0, 900, 500}, palette::kWhite);
    const std::pair<const char*, Color> words[] = {
        {"深色", palette::kInk}, {"蓝色", colors::kBlue}, {"红色", Color{0.906f, 0, 0.094f}}};
    for (float y = 150; const auto& [word, color] : words) {
        widgets::Label(canvas, word, word, {0, y, 600, 90}, {.size = 60, .color = color});
        y -= 150;
    }
    std::map<std::string, eyes::Reading> readings;
    for (const eyes::Reading& reading : eyes::ReadTexts(*this)) readings[reading.text] = reading;
    ASSERT_TRUE(readings.contains("深色") && readings.contains("蓝色") && readings.contains("红色"));
    EXPECT_TRUE(readings["深色"].ByBothEyes());
    EXPECT_GE(readings["蓝色"].left, eyes::kReadable);
    EXPECT_LT(readings["蓝色"].right, eyes::kReadable / 2);
    EXPECT_LT(readings["红色"].left, eyes::kReadable / 2);
    EXPECT_GE(readings["红色"].right, eyes::kReadable);
}

TEST_F(BothEyes, TheRemainingTimeReadsToBothEyesInTheBinocularStagesAndIsBlueInTheOthers) {
    Enter("video_simultaneous");
    const auto readings = eyes::ReadTexts(*this);
    const auto time = std::ranges::find_if(
        readings, [](const eyes::Reading& reading) { return reading.text.find("剩余训练时间") != std::string::npos; });
    ASSERT_NE(time, readings.end());
    // Its figures are in a colour of their own, which is not to vanish for either eye.
    constexpr float kWhole = 0.95f;
    EXPECT_TRUE(time->ByBothEyes() && time->WholeForBothEyes(kWhole))
        << time->pixels << " pixels, for the left eye " << time->leftPixels << ", for the right " << time->rightPixels;

    TreatManager::currentStage = static_cast<int>(TreatmentType::VisualFineness);
    StepFrames(1);
    EXPECT_THAT(The<Timer>().textCN->text, testing::StartsWith("<color=blue>"));
}

}  // namespace
}  // namespace orvanta::kit
