#include "engine/ui/pointer_events.h"
#include "games/kit/level_file.h"
#include "games/kit/tip_line.h"
#include "reveal_picture.h"
#include "treatment/scene_manager.h"

namespace orvanta::Games_tss_008 {
namespace {

constexpr float kPictureSize = 800, kStarSize = 128;

void Dot(Node dot, MainAction& game) {
    dot.Size(12, 12);
    widgets::Picture(dot, "BluePoint", "ui/circle", {0, 0, 20, 20}, palette::kBlue);
    Image& image =
        widgets::Picture(dot, "Star", "twinkle", {0, 0, kStarSize, kStarSize}, palette::Lighter(palette::kBlue, 0.3f));
    image.raycastTarget = true;
    const Node star = image.node().With<Twinkle>();
    star.Add<PointerEvents>().onClick.Add([&game, star](const PointerEvent&) { game.PointClick(star); });
}

}  // namespace

Outline ReadOutline(kit::LevelRow& row) {
    // A shape, and no more dots than an outline as long as the picture's rim holds with their stars side by side:
    // each star stays lit, and more would cover each other.
    constexpr size_t kFewestDots = 3, kMostDots = static_cast<size_t>(4 * kPictureSize / kStarSize);
    Outline outline{.name = row.Word()};
    while (!row.AtEnd()) {
        if (outline.dots.size() == kMostDots) row.Fail(fmt::format("an outline has at most {} dots", kMostDots));
        const float x = row.Float(0, kPictureSize);
        if (!row.Take(',')) row.Fail("a dot reads x,y");
        outline.dots.push_back({x, row.Float(0, kPictureSize)});
    }
    if (outline.dots.size() < kFewestDots) row.Fail("an outline has three dots at least");
    return outline;
}

namespace {

/// The finished pictures line up on the left and on the right, as many as there is room for.
constexpr int kMostPictures = 10;
const kit::LevelFile<Outline> kOutlines("reveal_picture", "levels/outlines", ReadOutline, {.most = kMostPictures});

Node PictureGroup(Node parent, const Outline& outline, int index, MainAction& game) {
    const Node group = widgets::Group(parent, outline.name).Hide();
    widgets::Picture(group, "BgImage", PictureOf(outline), {0, 0, kPictureSize, kPictureSize});
    group.Child("MovePoint").At(index % 2 ? 840 : -840, 330 - index / 2 * 165);
    widgets::Group(group, "Lines");
    const Node dots = group.Child("PointGroup");
    for (const Vec2& at : outline.dots)
        Dot(dots.Child("Dot").At(at.x - kPictureSize / 2, kPictureSize / 2 - at.y), game);
    return group;
}

Node Hint(Node canvas, MainAction& game) {
    widgets::IconButton(
        canvas, "Hint", "icons/bulb", {48, 40, 110, 110, anchor::kBottomLeft}, [&game] { game.helpTips.Show(); },
        palette::kOrange);
    const Node panel = widgets::Dialog(canvas, "HelpTips", "小提示", {900, 440}, [&game] { game.helpTips.Hide(); });
    widgets::Picture(panel, "Star", "twinkle", {0, 60, 220, 220}, palette::kBlue).node().Add<Twinkle>();
    widgets::Label(panel, "Text", "闪烁的蓝色小星星在等你点亮它。", {0, -90, 780, 140});
    return panel.parent().Hide();
}

void Scene(Node root) {
    kit::AddMusic(root, "music/rainbow");
    root.Child("Camera").At(0, 0, -10).Add<Camera>();
    auto& game = root.Add<MainAction>();
    const Node canvas = widgets::ScreenCanvas(root);
    widgets::Backdrop(canvas, "night");
    kit::TipLine(canvas, "闪烁的蓝色小星星在等你点亮它。");
    // A little smaller and lower than the screen's middle, so that the stars at a picture's top stay below the tip.
    const Node pictures = widgets::Group(canvas, "Pictures").At(0, -40).SetScale(0.9f);
    const std::vector<Outline> outlines = kOutlines.Load();
    kit::CheckPictures(kOutlines.asset(), outlines, PicturesOf);
    for (const Outline& outline : outlines)
        game.gameSceneGroup.push_back(PictureGroup(pictures, outline, pictures.childCount(), game));
    game.helpTips = Hint(canvas, game);
}

const RegisterScene kScene("reveal_picture", Scene);

}  // namespace
}  // namespace orvanta::Games_tss_008
