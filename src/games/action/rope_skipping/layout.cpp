#include "games/kit/scenery.h"
#include "skipping.h"
#include "treatment/scene_manager.h"

namespace orvanta::rope_skipping {
namespace {

/// Drawing orders on the game's canvas: the rope passes in front of the figure on its way down and behind it on its
/// way up.
constexpr int kFigureOrder = 2, kEffectsOrder = 4, kBoardOrder = 5;
/// Where the turners hold the rope's ends, and where its three moving points are at the top and at the bottom.
constexpr float kHandX = 560, kHandY = -170;
const Vec2 kTop[] = {{-330, 230}, {0, 330}, {330, 230}};
const Vec2 kBottom[] = {{-330, -350}, {0, -395}, {330, -350}};

/// A part of the canvas with a drawing order of its own, and with buttons or without.
Node Layer(Node canvas, std::string name, int order, bool takesPresses = false) {
    const Node layer = widgets::Group(canvas, std::move(name));
    auto& own = AddCanvas(layer);
    own.overrideSorting = true;
    own.sortingOrder = order;
    own.takesRaycasts = takesPresses;
    return layer;
}

/// The two who turn the rope, each with a handle in the hand nearer the middle.
void Turners(Node canvas) {
    for (const float side : {-1.f, 1.f}) {
        const Node turner = canvas.Child(side < 0 ? "Turner" : "Turner(1)");
        widgets::Picture(turner, "Shadow", "shadow", {side * 655, -378, 230, 40});
        const Node kid =
            widgets::Picture(turner, "Kid", side < 0 ? "turner_girl" : "turner_boy", {side * 640, -200, 260, 360})
                .node();
        kid.SetScale(Vec2{-side, 1});
    }
}

SkippingRopeLine& Rope(Node canvas) {
    const Node rope = widgets::Group(canvas, "Rope");
    auto& line = rope.Add<SkippingRopeLine>();
    auto& band = rope.Add<LineRenderer>();
    band.SetTint(palette::kRed);
    band.roundEnds = true;
    const auto point = [rope](std::string name, Vec2 at) { return rope.Child(std::move(name)).At(at); };
    line.points.push_back(point("End", {-kHandX, kHandY}));
    for (int i = 0; i < 3; ++i) {
        line.startPos.push_back(point("Top", kTop[i]));
        line.endPos.push_back(point("Bottom", kBottom[i]));
        line.aniPoints.push_back(point("Point", kTop[i]));
        line.points.push_back(line.aniPoints.back());
    }
    line.points.push_back(point("End(1)", {kHandX, kHandY}));
    return line;
}

void Figure(Node canvas, SkippingRopeGameManager& game) {
    const Node layer = Layer(canvas, "FigureLayer", kFigureOrder);
    const Node shadow =
        widgets::Picture(layer, "Shadow", "shadow", {0, SkippingRopeAvatarController::kRestY - 8, 220, 44}).node();
    const Node figure = widgets::Picture(layer, "Avatar", "jumper", {0, 0, 220, 360}).node().SetPivot({0.5f, 0});
    figure.At(0, SkippingRopeAvatarController::kRestY);
    auto& avatar = figure.Add<SkippingRopeAvatarController>();
    avatar.shadowObj = shadow;
    game.avatar = avatar;
}

void Effects(Node canvas, SkippingRopeGameManager& game) {
    const Node layer = Layer(canvas, "Effects", kEffectsOrder);
    auto& dust = layer.Child("Miss").At(0, SkippingRopeAvatarController::kRestY).Add<ParticleSystem>();
    dust.playOnShow = false;
    dust.burst = 26;
    dust.colors = {Color::Hex(0xFFFFFF), Color::Hex(0xFFE27A), palette::kSand};
    dust.heading = {10, 170};
    dust.speed = {180, 420};
    dust.size = {18, 40};
    dust.lifetime = {0.4f, 0.8f};
    dust.gravity = {0, -600, 0};
    dust.area = {160, 10, 0};
    game.particle = dust;

    const char* const cheers[] = {"emoji/clapping-hands", "emoji/party-popper", "emoji/star-struck",
                                  "emoji/flexed-biceps"};
    const Vec2 places[] = {{-420, 150}, {430, 170}, {-380, 190}, {400, 140}};
    for (int i = 0; i < 4; ++i)
        game.cheerObjs.push_back(
            widgets::Picture(layer, "Cheer", cheers[i], {places[i].x, places[i].y, 220, 220}).node().Hide());

    const Node badge = widgets::Picture(layer, "DoubleHit", "ui/circle", {210, 40, 170, 170}, palette::kOrange).node();
    game.doubleHitText = widgets::Label(badge, "Text", "", {0, 0, 150, 110}, {.size = 64, .color = palette::kWhite});
    game.doubleHitObj = badge.Hide();
}

void Board(Node canvas, SkippingRopeGameManager& game) {
    const Node layer = Layer(canvas, "BoardLayer", kBoardOrder, true);
    const Node board = widgets::Panel(layer, "Board", {-70, -150, 300, 220, anchor::kTopRight});
    widgets::Label(board, "Title", "跳了", {0, 62, 260, 56}, {.size = 40, .color = palette::kSoftInk});
    game.scoreText = widgets::Label(board, "Score", "0", {0, -10, 260, 96}, {.size = 88, .color = palette::kOrange});
    widgets::Picture(board, "Clock", "icons/clock", {-46, -78, 38, 38}, palette::kSoftInk);
    game.timeText = widgets::Label(board, "Time", "", {24, -78, 110, 44}, {.size = 34, .color = palette::kInk});

    widgets::IconButton(layer, "ReturnBtn", "icons/back", {70, 110, 110, 110, anchor::kBottomLeft},
                        [&game] { game.BackMainGame(); });

    // Filled at each end; the run only ends with the frame's panel.
    game.resultPanel = widgets::Panel(layer, "ResultPanel", {0, 0, 760, 460});
    game.resultContext = widgets::Label(game.resultPanel, "Context", "", {0, 60, 680, 240}, {.size = 48});
    Button& again = widgets::TextButton(game.resultPanel, "ResultBtn", "重玩", {0, -150, 320, 110},
                                        [&game] { game.OnResultButton(); });
    game.resultLabel = *again.node().FindAllInTree<Text>(true).front();
    game.resultPanel.Hide();
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "schoolyard").node());
    auto& game = root.Add<SkippingRopeGameManager>();
    game.canvas = canvas.Get<Canvas>();
    Turners(canvas);
    game.ropeLine = Rope(canvas);
    Figure(canvas, game);
    Effects(canvas, game);
    Board(canvas, game);

    game.musicSource = kit::AddMusic(root, "music/skip_along");
    game.clipPlaySource = root.Child("Clips").Add<AudioSource>();
    game.rightClip = "skip_right";
    game.wrongClip = "skip_wrong";
    game.winClip = "skip_win";
    game.failClip = "skip_fail";
}

const RegisterScene kScene("rope_skipping", Scene);

}  // namespace
}  // namespace orvanta::rope_skipping
