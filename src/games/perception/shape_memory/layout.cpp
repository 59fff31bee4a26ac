/*
 * Builds the scene registered as "shape_memory" and hands its parts to the UIManager component.
 * Scene makes one candidate template per shape, the hint, a stack of picture slots and the parent
 * for the candidates, and Bar adds level, score, countdown and the rank button. The shape names
 * tie it together, serving both as template names and as image names.
 */
#include "engine/ui/canvas_group.h"
#include "games/kit/frame_button.h"
#include "games/kit/scenery.h"
#include "memory_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::shape_memory {
namespace {

const char* const kShapes[] = {"circle", "square", "triangle", "star",  "heart", "diamond", "hexagon",  "cross",
                               "moon",   "arrow",  "drop",     "cloud", "bolt",  "ring",    "pentagon", "flower"};
/// A candidate at full size: the scatter keeps 100 units between them.
constexpr float kCandidateSide = 100;
constexpr int kSlots = 4;
/// Between the frame's top corners, above the field; the bar lies below it.
constexpr widgets::Place kHint{40, 410, 800, 92};
constexpr float kBarY = -488;

// Gives a template that sizes a node, draws the shape on it and makes it pressable. The name is
// captured by value because the builder outlives this call.
Template Candidate(std::string name) {
    return {name, [name](Node candidate) {
                candidate.Size(Vec2{kCandidateSide}).Add<Image>(name);
                widgets::Pressable(candidate);
            }};
}

void Bar(Node canvas, UIManager& game) {
    const Node info = kit::GameBar(canvas, kBarY);
    const widgets::TextStyle small{.size = 32, .color = palette::kInk};
    // Both labels are made empty and filled just below through Tr, so the bar reads level 1 and
    // score 0 from the start.
    game.levelText = widgets::Label(info, "Level", "", {-185, 0, 170, 60}, small);
    game.score = widgets::Label(info, "Score", "", {185, 0, 170, 60}, small);
    game.levelText->text = Tr("第{}关", 1);
    game.score->text = Tr("得分 {}", 0);

    // The fading count of the search, in the middle of the bar.
    const Node count = widgets::Group(info, "Countdown", {0, 0, 160, 70});
    auto& countdown = count.Add<DaoJiSHi>();
    // The group and the text sit on or under the same node as the countdown, so the component has
    // both at hand for fading the number.
    countdown.group = count.Add<CanvasGroup>();
    countdown.text = widgets::Label(count, "Text", "", {0, 0, 160, 70}, {.size = 52, .color = palette::kRed});
    countdown.text->bestFit = false;
    game.countdown = countdown;

    // GameBar returns an inner node for the labels; the rank button goes on the bar around it,
    // well left of them.
    const Node bar = info.parent();
    widgets::IconButton(bar, "Rank", "icons/rank", {-465, 4, 96, 96}, {}, palette::kBlue)
        .node()
        .Add<kit::GameGlobalBtn>(kit::GameGlobalBtn::Btn_Type::Rank);
    kit::InOwnColors(bar);
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "memory_room").node());

    auto& game = root.Add<UIManager>();
    game.canvas = canvas.Get<Canvas>();
    game.bgaudio = kit::AddMusic(root, "music/shape_steps");
    // The prefix makes names such as "shape_circle". The bot looks for candidates by name in
    // m_correct, so both must use this form.
    for (const char* shape : kShapes) game.m_enemy.push_back(Candidate(std::string("shape_") + shape));

    const Node hint = widgets::Pill(canvas, "Hint", kHint, palette::kPaper).node();
    // Leaves a margin inside the pill: 750 by 82 units of text in 800 by 92.
    game.hint = widgets::Label(hint, "Text", "", {0, 0, kHint.width - 50, kHint.height - 10},
                               {.size = 30, .color = palette::kInk});
    kit::InOwnColors(hint);

    const Node slots = widgets::Group(canvas, "Slots", {0, -10, 0, 0});
    for (int i = 0; i < kSlots; ++i) {
        Image& slot = widgets::Picture(slots, "Slot" + std::to_string(i), "shape_circle", {0, 0, 400, 400});
        // The slots are 400 units wide and share their centre with the candidates' parent, so they
        // must not catch presses meant for the candidates.
        slot.raycastTarget = false;
        // All slots lie at one place, and their order here is their index in currentImgs.
        game.currentImgs.emplace_back(slot);
    }
    game.uiParent = widgets::Group(canvas, "Candidates", {0, -10, 0, 0});
    Bar(canvas, game);
}

const RegisterScene kScene("shape_memory", Scene);

}  // namespace
}  // namespace orvanta::shape_memory
