// Through the glasses each eye sees one colour channel, so a word in the wrong colour is gone for one eye, and a word
// that the eyes see apart is seen twice by a child who cannot yet fuse. Every scene is held to this in each binocular
// stage that lists it; only texts that a scene shows to one eye on purpose are exempt. What a scene shows to one eye
// alone leaves every pixel of the other eye's channels as it was, and a scene listed there gives each eye a picture of
// its own.

#include "core/look/widgets.h"
#include "core/panels/timer.h"
#include "engine/assets/text_asset.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "games/kit/game.h"
#include "tests/support/app_test.h"
#include "tests/support/eyes.h"
#include "treatment/qz_controller.h"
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

class BothEyes : public AppTest {
protected:
    /// The boxes around the pixels that an object changes plainly for the left eye (red) and for the right eye
    /// (blue), against what lies behind it.
    static std::array<glm::ivec4, 2> PlainBoxes(Node node) {
        const Bitmap with = Shot();
        node.Hide();
        const Bitmap without = Shot();
        node.Show();
        std::array<glm::ivec4, 2> boxes;
        boxes.fill({with.width(), with.height(), -1, -1});
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const Pixel a = with.At(x, y), b = without.At(x, y);
                for (const int eye : {0, 1})
                    if (std::abs(a.channel(2 * eye) - b.channel(2 * eye)) >= eyes::kReadable / 2)
                        boxes[eye] = {std::min(boxes[eye].x, x), std::min(boxes[eye].y, y), std::max(boxes[eye].z, x),
                                      std::max(boxes[eye].w, y)};
            }
        return boxes;
    }
    /// The pictures of the scene that show this sprite.
    static std::vector<Node> PicturesOf(std::string_view sprite) {
        std::vector<Node> pictures;
        for (const Image* image : SceneManager::game_curr.FindAllInTree<Image>())
            if (image->sprite && image->sprite->name.ends_with(sprite)) pictures.push_back(image->node());
        return pictures;
    }
    static int MostApart(glm::ivec4 a, glm::ivec4 b) {
        const glm::ivec4 apart = glm::abs(a - b);
        return std::max({apart.x, apart.y, apart.z, apart.w});
    }
    /// Each eye sees all of the pictures, whether in outline or filled: what each eye sees of one spans what the
    /// other sees, to a pixel or two.
    static void ExpectWholeForEachEye(const std::vector<Node>& pictures, const std::string& what, size_t least = 1) {
        size_t seen = 0;
        for (const Node& picture : pictures) {
            const auto [left, right] = PlainBoxes(picture);
            if (left.z < 0 && right.z < 0) continue;  // behind a panel
            ++seen;
            EXPECT_LE(MostApart(left, right), 2)
                << what << ": the left eye sees " << left.x << "," << left.y << " to " << left.z << "," << left.w
                << ", the right " << right.x << "," << right.y << " to " << right.z << "," << right.w;
        }
        EXPECT_GE(seen, least) << what;
    }
};

// Golden and yellow pictures: on white, on mist or on the magenta ground the red glass takes their colour away.
TEST_F(BothEyes, TheTrophyTheGameOversStarsAndTheFilmListsFoldersAreWholeForEachEye) {
    Enter("bubble_shooter", 0);
    CloseBoxes();
    Step(1);
    ExpectWholeForEachEye(PicturesOf("emoji/trophy"), "the trophy");

    FrameActions::OpenGameoverPanel();
    Step(1);
    std::vector<Node> stars;
    for (const Node star : QZController::UI->GameOverPanel.Find("Panel/Stars").children())
        stars.push_back(star.Find("Gold").Show()), star.Find("Empty").Hide();
    StepFrames(1);
    ExpectWholeForEachEye(stars, "the stars", 3);
    SaveShot("both_eyes_stars");
    Back();

    const auto home = DataFolder() / "home";
    std::filesystem::create_directories(home / "Videos/Animals");
    std::filesystem::create_directories(home / "Videos/Cartoons");
    setenv("HOME", home.c_str(), 1);
    Enter("video_simultaneous");
    Step(0.4f);
    Tap("Local");
    Step(0.4f);
    const std::vector<Node> folders = PicturesOf("emoji/open-file-folder");
    ExpectWholeForEachEye(folders, "the folders", 3);  // the one shown and the two in it
    SaveShot("both_eyes_folders");
}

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
