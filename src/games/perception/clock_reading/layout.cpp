/*
 * Builds the clock game's scene: a digital time to match, three clock faces to choose from, and a
 * bottom row with the score between two buttons. Scene adds the Game component to the root first,
 * because the helpers store the nodes they make in its fields and bind its methods to the buttons.
 * The time and the score start as empty labels.
 */
#include "clock_game.h"
#include "games/kit/feedback.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::clock_reading {
namespace {

using Game = Kanshijian_Control;

constexpr float kClockY = -100, kClockSpacing = 570, kBottomRowY = -440;
/// The two buttons beside the score stand clear of the remaining training time at the bottom right.
constexpr float kBottomRowX = 320;
// One dial for each button, in button order. The array takes its length from kChoices, so raising
// that without adding names would leave null pointers at the end.
constexpr const char* kDials[Game::kChoices] = {"orange", "blue", "pink"};

void Display(Node canvas, Game& game) {
    using namespace widgets;
    Label(canvas, "Ask", "哪个钟表是这个时间？", {0, 410, 900, 64},
          {.size = 46, .color = palette::kWhite, .outline = palette::kInk});
    const Node display = Box(canvas, "Display", {0, 280, 520, 176}, palette::kNight).node();
    Box(display, "Glass", {0, 0, 480, 136}, Color::Hex(0x2F3A6B));
    game.showTime = Label(display, "Time", "", {0, -4, 460, 130}, {.size = 116, .color = palette::kYellow});
}

void Faces(Node canvas, Game& game) {
    for (int button = 0; button < Game::kChoices; ++button) {
        // Centres the row on the middle button: buttons 0, 1 and 2 stand at x = -570, 0 and 570.
        const Vec2 at{(button - 1) * kClockSpacing, kClockY};
        ClockFace& face = ClockFace::Build(canvas, fmt::format("Clock{}", button), at, kDials[button]);
        // The button number is captured by value, since the loop variable has changed by the time
        // of a press; game is captured by reference and must outlive the face.
        widgets::Pressable(face.node(), [&game, button] { game.ChooseAnswer(button); });
        game.timeBtnList[button] = face;
        game.pos[button] = widgets::Group(face.node(), "Place", {150, -150, 10, 10});
    }
    const kit::MarkSizes sizes{.rim = 130, .disc = 112, .mark = 76};
    // Both marks start hidden.
    game.right = widgets::PopsUp(kit::VerdictMark(canvas, "Right", true, sizes).Hide());
    game.error = widgets::PopsUp(kit::VerdictMark(canvas, "Error", false, sizes).Hide());
}

void BottomRow(Node canvas, Game& game) {
    using namespace widgets;
    IconButton(
        canvas, "Illustrate", "icons/help", {-kBottomRowX, kBottomRowY, 112, 112}, [&game] { game.Illustrate(); },
        palette::kPurple);
    const Node badge = Pill(canvas, "Score", {0, kBottomRowY, 260, 104}, palette::kWhite).node();
    Picture(badge, "Star", "ui/gold_star", {-70, 0, 80, 80});
    game.scoreTex = Label(badge, "Value", "", {40, 0, 140, 90}, {.size = 60});
    IconButton(
        canvas, "Back", "icons/back", {kBottomRowX, kBottomRowY, 112, 112}, [] { FrameActions::BackMainGame(); },
        palette::kOrange);
}

void Scene(Node root) {
    auto& game = root.Add<Game>();
    game.audioSource = kit::AddMusic(root, "music/tick_tock");
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "clock_shop").node());
    Display(canvas, game);
    Faces(canvas, game);
    BottomRow(canvas, game);
    game.illustrateWin = kit::HowToPlayWindow::Add(canvas, "");
}

const RegisterScene kScene("clock_reading", Scene);

}  // namespace
}  // namespace orvanta::clock_reading
