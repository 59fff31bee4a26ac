/*
 * Builds the scene of the listening game and registers it as "hear_and_find". Scene adds the
 * manager first, so that the button callbacks can refer to it, then fills the manager's public
 * fields with the sounds, pictures and buttons it works with. All 36 pictures are created here,
 * though the board has only 30 places; the manager decides on starting which are shown and where.
 */
#include "games/kit/scenery.h"
#include "listening_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::hear_and_find {
namespace {

/// The things of the game, each named as its picture and its spoken clips.
constexpr const char* kObjects[] = {
    "apple",    "banana", "grapes", "watermelon", "strawberry", "carrot",  "cat",       "dog",    "rabbit",
    "elephant", "lion",   "frog",   "fish",       "cow",        "pig",     "horse",     "duck",   "monkey",
    "owl",      "tiger",  "mouse",  "bear",       "snake",      "parrot",  "bell",      "drum",   "guitar",
    "trumpet",  "violin", "bus",    "train",      "airplane",   "bicycle", "telephone", "rocket", "ship",
};
constexpr int kColumns = 6, kRows = 5;
constexpr float kColumnStep = 232, kRowStep = 158, kTopRow = 318, kSide = 150;
constexpr float kButtonY = -452, kButtonSide = 124;

/// The places of the board: a loose grid, each a little off its line, as things lie on a rug.
Vec2 PlaceOf(int index) {
    const int column = index % kColumns, row = index / kColumns;
    // The offsets depend on the index alone, so the places are the same in every run. Index 8 is
    // column 2, row 1: 296 % 5 = 1 gives -11 and 424 % 5 = 4 gives 14, so it lies at (-127, 174).
    const float jitterX = static_cast<float>((index * 37) % 5 - 2) * 11;
    const float jitterY = static_cast<float>((index * 53) % 5 - 2) * 7;
    return {(column - (kColumns - 1) / 2.0f) * kColumnStep + jitterX, kTopRow - row * kRowStep + jitterY};
}

void Scene(Node root) {
    auto& game = root.Add<ListenAndRecognitionGameManager>();
    game.music = kit::AddMusic(root, "music/hear_and_find");
    game.clipPlaySource = root.Child("Voice").Add<AudioSource>();
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "playroom").node());

    // The tick hangs from the canvas yet is put at positions read inside this group; the two agree
    // because the group is centred at 0, 0.
    const Node board = widgets::Group(canvas, "Board", {0, 0, 1920, 1080});
    static_assert(std::size(kObjects) >= ListenAndRecognitionGameManager::kPlaces);
    static_assert(kColumns * kRows == ListenAndRecognitionGameManager::kPlaces);
    for (int i = 0; i < static_cast<int>(std::size(kObjects)); ++i) {
        // Objects 30 to 35 wrap round to places 0 to 5. That does no harm, since the manager reads
        // only the first 30 positions and hides everything before it deals.
        const Vec2 place = PlaceOf(i % ListenAndRecognitionGameManager::kPlaces);
        Image& picture = widgets::Picture(board, kObjects[i], kObjects[i], {place.x, place.y, kSide, kSide});
        widgets::Pressable(picture.node(), [&game, object = picture.node()] { game.OnButtonClick(object); });
        game.objects.push_back(picture.node());
    }
    Image& tick = widgets::Picture(canvas, "Tick", "ui/tick", {0, 0, kSide, kSide});
    // Filled, so that the manager can wipe the tick in from the left by raising fillAmount from 0
    // to 1.
    tick.type = Image::Type::Filled;
    tick.fill = Image::Fill::FromLeft;
    game.tickObj = tick.node().Hide();

    game.listerBtn = widgets::IconButton(
                         canvas, "Listen", "icons/sound_on", {-90, kButtonY, kButtonSide, kButtonSide},
                         [&game] { game.OnListenBtnClick(); }, palette::kOrange)
                         .node();
    game.skipBtn = widgets::IconButton(
                       canvas, "Skip", "icons/next", {90, kButtonY, kButtonSide, kButtonSide},
                       [&game] { game.OnSkipBtnClick(); }, palette::kBlue)
                       .node();
}

const RegisterScene kScene("hear_and_find", Scene);

}  // namespace
}  // namespace orvanta::hear_and_find
