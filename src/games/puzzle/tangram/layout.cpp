#include "games/kit/scenery.h"
#include "tangram_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::tangram {
namespace {

/// Canvas units to one unit of a figure's lattice, and the clear rim that the art leaves round each piece.
constexpr float kUnit = 80, kArtRim = 5;
/// The tray of loose pieces at the left, and the board with the figure at the right: together they keep inside the
/// 1440 units of a 4:3 screen, and below the frame's slots.
constexpr widgets::Place kTray{-445, -60, 530, 860};
constexpr widgets::Place kBoard{275, -60, 850, 860};
constexpr float kTrayInset = 30, kTrayGap = 0.3f;
/// The figure's middle lies this far below the board's.
constexpr float kFigureDrop = 30;
static_assert(kBoardSide * kUnit <= kBoard.width && kBoardSide * kUnit <= kBoard.height - 2 * kFigureDrop,
              "a figure that the level file lets through lies on the board");
constexpr widgets::Place kCard{kBoard.x + kBoard.width / 2 - 105, kBoard.y + kBoard.height / 2 - 105, 170, 170};
constexpr widgets::Place kCaption{kBoard.x - kBoard.width / 2 + 150, kBoard.y + kBoard.height / 2 - 60, 260, 80};

Vec2 SizeOf(int index, const Placement& piece) {
    return Vec2(Extent(kShapes[index], piece.turn)) * kUnit + 2 * kArtRim;
}

/// A framed panel behind the pieces, stretched by its rim.
void Panel(Node canvas, std::string name, Asset<Sprite> sprite, widgets::Place place) {
    Image& panel = widgets::Picture(canvas, std::move(name), std::move(sprite), place);
    panel.type = Image::Type::Sliced;
    panel.preserveAspect = false;
    kit::ForEyes(panel.node(), SteroSide::Both, SteroLayer::Far);
}

Node Level(Node canvas, int number, const Figure& figure) {
    const Node level = widgets::Group(canvas, fmt::format("Level{}", number));
    const Node outlines = widgets::Group(level, "Outlines");
    const Node pieces = widgets::Group(level, "Pieces");
    const Vec2 middle{kBoard.x, kBoard.y - kFigureDrop};
    const Tray tray = PackTray(figure, (kTray.width - 2 * kTrayInset) / kUnit, kTrayGap);
    const Vec2 trayTop{kTray.x - kTray.width / 2 + kTrayInset,
                       kTray.y + tray.height * kUnit / 2 + kTrayGap * kUnit * 0.5f};
    for (int i = 0; i < kPieces; ++i) {
        const Placement& placement = figure.pieces[i];
        const Vec2 size = SizeOf(i, placement), place = middle + figure.CentreOf(i) * kUnit;
        widgets::Picture(outlines, fmt::format("Outline{}", i), fmt::format("outline_{}_{}", i, placement.turn),
                         {place.x, place.y, size.x, size.y})
            .raycastTarget = false;
    }
    for (int i = 0; i < kPieces; ++i) {
        const Placement& placement = figure.pieces[i];
        const Vec2 size = SizeOf(i, placement);
        const Vec2 home = trayTop + Vec2{tray.middles[i].x, -tray.middles[i].y} * kUnit;
        widgets::Picture(pieces, fmt::format("Piece{}", i), fmt::format("piece_{}_{}", i, placement.turn),
                         {home.x, home.y, size.x, size.y});
        auto& item = pieces.ChildAt(i).Add<TangramSloicingDramItem>();
        item.initiaPos = home;
        item.target = middle + figure.CentreOf(i) * kUnit;
        item.snapDistance = kSnapWorldUnits * kCanvasUnitsPerWorldUnit;
        item.snapAtEdge = false;
        item.everyMissIsWrong = true;
    }
    Image& card = widgets::Picture(level, "Card", "card", kCard);
    card.raycastTarget = false;
    widgets::Picture(card.node(), "Picture", "emoji/" + figure.emoji, {0, 4, 120, 120}).raycastTarget = false;
    return level.Hide();
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    auto& game = root.Add<TangramSplicingManager>();
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "workshop").node());
    Panel(canvas, "Tray", "tray", kTray);
    Panel(canvas, "Board", "board", kBoard);
    // Words to be read: the same for both eyes, on the screen's plane, in every stage.
    Image& caption = widgets::Pill(canvas, "Caption", kCaption, palette::kNight.WithAlpha(0.85f));
    game.levelText =
        &widgets::Label(caption.node(), "Text", "", {0, 0, 230, 70}, {.size = 44, .color = palette::kWhite});
    kit::InOwnColors(caption.node());
    const auto figures = kFigures.Load();
    CheckCardPictures(figures);
    for (size_t i = 0; i < figures.size(); ++i)
        game.levelObjs.push_back(Level(canvas, static_cast<int>(i) + 1, figures[i]));
    game.music = kit::AddMusic(root, "music/tangram");
}

const RegisterScene kScene("tangram", Scene);

}  // namespace
}  // namespace orvanta::tangram
