/*
 * Builds the scene in which a picture is chosen, and registers a template for each picture. One
 * table feeds both: an entry's index goes to UIController::ImageEvent, which loads the template
 * registered under the same index and puts a copy on the easel. In the copy, pressed labels report
 * to its NumberPicture.
 */
#include "engine/ui/pointer_events.h"
#include "number_picture.h"
#include "treatment/scene_manager.h"
#include "ui_controller.h"

namespace orvanta::number_order {
namespace {

using namespace widgets;

// The numbers start from 0, so a count of 10 gives the labels 0 to 9.
struct Subject {
    const char* sprite;
    int numbers;
};
// The order ties entries, templates and oclImg together. No count may pass 45, the number of
// places that LabelPlaces has to give.
constexpr Subject kSubjects[] = {{"emoji/turtle", 10},     {"emoji/sailboat", 15}, {"emoji/elephant", 20},
                                 {"emoji/locomotive", 25}, {"emoji/sauropod", 30}, {"emoji/unicorn", 35},
                                 {"emoji/peacock", 40},    {"emoji/castle", 45}};
constexpr int kSubjectCount = std::size(kSubjects);
constexpr Color kSilhouette{0, 0, 0, 0.14f};

/// Places of a loose grid, so that no two labels touch; a picture always has the same ones.
std::vector<Vec2> LabelPlaces(int count) {
    // Two neighbours can come 18 closer from either side, which leaves 136 - 36 = 100 between
    // centres; a disc at its scale of 1.5 is 90 wide.
    constexpr float kPitch = 136, kJitter = 18;
    // The count is the seed, and no two pictures share a count, so each has its own fixed places.
    RandomSource random(count);
    std::vector<Vec2> places;
    for (int row = -2; row <= 2; ++row)
        for (int column = -4; column <= 4; ++column)
            places.push_back(Vec2{column, row} * kPitch +
                             Vec2{random.Range(-kJitter, kJitter), random.Range(-kJitter, kJitter)});
    // Shuffled before the cut, so that a short list is spread over the whole grid and doesn't just
    // fill the first rows.
    random.Shuffle(places);
    places.resize(count);
    return places;
}

void PictureTemplate(Node root, const Subject& subject) {
    auto& picture = root.Add<NumberPicture>();
    Panel(root, "Paper", {0, 0, 1400, 860});
    Picture(root, "Silhouette", subject.sprite, {0, 10, 720, 720}, kSilhouette);
    // Starts hidden and fully transparent; Reveal shows it and fades it in.
    picture.bgImg = Picture(root, "Colours", subject.sprite, {0, 10, 720, 720}, {1, 1, 1, 0}).node().Hide();
    picture.numsParent = root.Child("Numbers");
    for (Vec2 at : LabelPlaces(subject.numbers)) {
        // The colour comes from the shared Random(), so unlike the place it isn't fixed by the
        // count.
        auto& disc = Picture(picture.numsParent, "Number", "ui/circle", {at.x, at.y + 10, 60, 60},
                             Random().Pick(palette::kCrayons));
        disc.raycastTarget = true;
        // A right press sets the scale back to 1, which makes found numbers smaller.
        const Node label = disc.node().SetScale(1.5f);
        // Must stay the label's first child, where NumberPicture looks for the text. It gets its
        // number when the picture starts.
        Label(label, "Text", "", {0, 0, 56, 56}, {.size = 22, .color = palette::kWhite, .outline = palette::kNight});
        label.Add<PointerEvents>().onDown.Add([&picture, label](const PointerEvent&) { picture.Press(label); });
    }
}

Node ChoicePanel(Node canvas, UIController& game) {
    const Node panel = PopsUp(Panel(canvas, "Choice", {0, -20, 1400, 780}));
    Title(panel, "选一幅画");
    for (int num = 0; num < kSubjectCount; ++num) {
        // Four to a row. The whole-number division picks the row before it is multiplied: num 5 is
        // column 1 of row 1, at x = -160 and y = 140 - 320 = -180.
        const Place place{(num % 4 - 1.5f) * 320, 140.f - num / 4 * 320, 280, 280};
        // What remains when the entry has gone.
        Picture(panel, "Finished", kSubjects[num].sprite, {place.x, place.y, 240, 240});
        const Color color = palette::kCrayons[num % std::size(palette::kCrayons)];
        const Node entry = Box(panel, "Picture" + std::to_string(num), place, palette::Lighter(color, 0.4f)).node();
        Picture(entry, "Silhouette", kSubjects[num].sprite, {0, 25, 190, 190}, kSilhouette.WithAlpha(0.5f));
        Label(entry, "Range", "", {0, -102, 240, 56}).text = "0 - " + std::to_string(kSubjects[num].numbers - 1);
        Pressable(entry, [&game, num] { game.ImageEvent(num); });
        // Pushed in the order of num, since the controller hides a finished entry by oclImg[num].
        game.oclImg.push_back(entry);
    }
    return panel;
}

void Scene(Node root) {
    kit::AddMusic(root, "music/meadow");
    auto& game = root.Add<UIController>();
    game.countdown = &root.Add<kit::Countdown>();
    const Node canvas = ScreenCanvas(root);
    game.uiCanvas = &canvas.Get<Canvas>();
    Backdrop(canvas, "backdrops/sky");
    game.easel = canvas.Child("main");
    game.picImg = ChoicePanel(canvas, game);

    const Node score = Card(canvas, "Score", {-830, 80, 220, 100}).node();
    Picture(score, "Tick", "icons/check", {-72, 0, 52, 52}, palette::kGreen);
    game.userScoreText = &Label(score, "Text", "", {26, 0, 150, 80}, {.size = 36});
    IconButton(canvas, "Rules", "icons/bulb", {-830, -70, 120, 120}, [&game] { game.RegulationCon(); });
    // Hidden until the bulb button toggles it.
    game.regulationText = Card(canvas, "RulesCard", {0, -470, 760, 90}).node().Hide();
    Label(game.regulationText, "Text", "从0开始，按顺序点击数字", {0, 0, 700, 70});
}

const RegisterScene kScene("sjjx_caibilainshuzi", Scene);
// Filled while the program starts, by a lambda that is called on the spot. The inner lambda runs
// later, when the loop is over, so it needs its own copy of num.
const std::vector<RegisterTemplate> kPictures = [] {
    std::vector<RegisterTemplate> pictures;
    for (int num = 0; num < kSubjectCount; ++num)
        pictures.emplace_back(NumberPicture::TemplatePath(num),
                              [num](Node root) { PictureTemplate(root, kSubjects[num]); });
    return pictures;
}();

}  // namespace
}  // namespace orvanta::number_order
