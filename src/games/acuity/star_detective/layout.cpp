/*
 * Builds the scene of the detective game: a map of levels and a search view, two groups under one
 * canvas. Scene creates both components and gives each the other's node, then Map and Search fill
 * the groups and hand the components the nodes they work on. From then on the two take turns: Play
 * hides the map and shows the search, and Back does the reverse.
 */
#include "case.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_events.h"
#include "level_map.h"
#include "search.h"

namespace orvanta::star_detective {
namespace {

using namespace widgets;

/// Along the upper row, and back along the lower one.
Vec2 PlaceOnTrail(int level) { return level < 5 ? Vec2{level * 280 - 560, 180} : Vec2{(9 - level) * 280 - 560, -170}; }

// The level counts from 0, while the node's name and the number on the card count from 1. The map
// finds "Done" and "Lock" by name to show or hide them, so these names must match those in
// OnEnabled.
Button& LevelButton(Node trail, int level, stardetectiveUI& map) {
    const Vec2 at = PlaceOnTrail(level);
    const Node card = Card(trail, "Level" + std::to_string(level + 1), {at.x, at.y, 230, 230}).node();
    Picture(card, "Preview", "preview/" + Case::Load(level).picture, {0, 38, 200, 120});
    Label(card, "Number", "", {0, -62, 200, 70}, {.size = 52}).text = std::to_string(level + 1);
    Picture(card, "Done", "ui/gold_star", {85, 90, 100, 100});
    Picture(Box(card, "Lock", {0, 38, 204, 124}, palette::kShade).node(), "Icon", "icons/lock", {0, 0, 70, 70});
    return Pressable(card, [&map, level] { map.Play(level); });
}

/// The map and the role card lie a little high, clear of the training-time card in the bottom right corner.
constexpr float kMapY = 30;

void Map(Node root, stardetectiveUI& map) {
    const Node trail = Panel(root, "Map", {170, kMapY, 1480, 780}, palette::kSand);
    for (int level = 1; level < kLevels; ++level) {
        const Vec2 from = PlaceOnTrail(level - 1), to = PlaceOnTrail(level);
        // Neighbouring levels differ along one axis only, so the box around both centres, widened
        // by 24, is a thin bar. Levels 0 and 1 give 280 + 24 = 304 by 24; levels 4 and 5, at the
        // turn, give 24 by 350 + 24 = 374.
        const Vec2 middle = (from + to) / 2.f, size = glm::abs(to - from) + 24.f;
        Pill(trail, "Path", {middle.x, middle.y, size.x, size.y}, palette::kOrange);
    }
    // The order matters: OnEnabled takes the index in this list as the level.
    for (int level = 0; level < kLevels; ++level) map.allLevelBtns.push_back(&LevelButton(trail, level, map));

    map.role = Card(root, "Role", {-760, kMapY, 310, 400}).node();
    // The two detectives come before the label, since ShowRole picks them as children 0 and 1.
    Picture(map.role, "Star", "emoji/man-detective", {0, 45, 256, 256});
    Picture(map.role, "Luna", "emoji/woman-detective", {0, 45, 256, 256});
    Label(map.role, "RoleName", "", {0, -135, 280, 70});
    Pressable(map.role, [&map] { map.ChangeRole(); });
}

void Search(Node root, stardetectiveGame& game) {
    const Node frame = Card(root, "Single", {100, 10, 1380, 846}).node();
    // 1350 by 810 is the picture's 1500 by 900 at the scale of 0.9 that the search gives it, so at
    // zoom 1 the picture just fills the view.
    const Node view = Group(frame, "Viewport", {0, 3, 1350, 810}).With<Mask>();
    game.levelParent = view.Child("Content");
    view.Add<PointerEvents>().onDrag.Add([&game](const PointerEvent& event) {
        // Pan takes canvas units, so the drag is divided by the canvas scale: at a factor of 2, a
        // delta of 100 moves the picture by 50.
        game.Pan(event.delta / game.node().FindInParents<Canvas>()->scaleFactor());
    });
    // The width is 0 for now; it is set when a level starts and the number of targets is known.
    game.answerParent = Card(root, "Answer", {-60, -472, 0, 100}).node();

    IconButton(root, "Back", "icons/back", {-770, 300, 130, 130}, [&game] { game.Back(); });
    IconButton(
        root, "tip", "icons/bulb", {-770, 110, 130, 130}, [&game] { game.Tip(); }, palette::kOrange);
    const Node zoom = Card(root, "Zoom", {-770, -130, 310, 210}).node();
    Picture(zoom, "Icon", "icons/search", {0, 50, 70, 70}, palette::kInk);
    game.sizeSlider = &SliderBar(zoom, "Slider", {0, -40, 250, 90});
    game.sizeSlider->minValue = 1;
    game.sizeSlider->maxValue = 2;
}

/// The canvas adapts to the screen, so both shapes share it.
void Scene(Node root) {
    kit::AddMusic(root, "music/mystery");
    const Node canvas = ScreenCanvas(root);
    Backdrop(canvas, "backdrops/sky");
    auto& map = Group(canvas, "map").Add<stardetectiveUI>();
    // Hidden before the component is added, because its OnEnabled starts a level and needs the
    // slider and parents that Search sets further down.
    auto& game = Group(canvas, "game").Hide().Add<stardetectiveGame>();
    map.uiCanvas = &canvas.Get<Canvas>();
    map.game = game.node();
    game.map = map.node();
    Map(map.node(), map);
    Search(game.node(), game);
}

const RegisterTemplate kWide("Assets/Res/Prefabs/Scenes/16_9/stardetective.prefab", Scene);
const RegisterTemplate kNarrow("Assets/Res/Prefabs/Scenes/4_3/stardetective.prefab", Scene);

}  // namespace
}  // namespace orvanta::star_detective
