#include "ball_into_cup.h"
#include "core/look/filter_safe.h"
#include "engine/physics/collider_2d.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::ball_into_cup {
namespace {

constexpr float kFloorY = PitchBallGameManager::kFloorY, kLeftWall = -4.3f, kRightWall = 12.6f;

/// A solid box of the given name, drawn by a stretched sprite of 100 x 100 pixels.
Node Block(Node parent, std::string name, Vec2 middle, Vec2 size, Asset<Sprite> look, int order) {
    const Node block = parent.Child(std::move(name)).At(middle);
    AddSprite(block.Child("Look").SetScale(Vec3{size, 1}), std::move(look), order);
    AddBoxCollider(block, size);
    return block;
}

Template BallTemplate() {
    return Template("Ball", [](Node ball) {
        AddSprite(ball.Child("Sprite"), "ball", 6);
        AddCircleCollider(ball, Throw::kBallRadius / 0.9f);
        // A grip for the finger, larger than the ball.
        AddCircleTrigger(ball.Child("Grip"), 0.8f);
        AddBody2D(ball, 0);
        ball.Add<PanabolaCTRL>();
    });
}

void Scene(Node root) {
    kit::AsBackground(kit::WorldBackdrop(root, "playroom").node());
    kit::AddMusic(root, "music/ball_into_cup");
    auto& game = root.Add<PitchBallGameManager>();
    game.levels = kCupLevels.Load();
    game.ball = BallTemplate();

    // The floor, on which a ball comes to rest and is lost, and the walls at both ends.
    AddSprite(root.Child("Floor").At(4.2f, kFloorY - 1.5f).SetScale(Vec3{22, 3, 1}), "floor", 1);
    AddEdgeCollider(root.Child("Ground").At(0, kFloorY), {{-8, 0}, {16, 0}});
    Block(root, "Wall", {kRightWall + 0.5f, 0}, {1, 14}, "wall", 2);
    Block(root, "Wall", {kLeftWall - 0.5f, 0}, {1, 14}, "wall", 2);

    // The table top, its leg and the cup on it, whose floor is the "Win" object.
    const Node desk = root.Child("DeskTop");
    AddSprite(desk.Child("Look").SetScale(Vec3{2 * Cup::kDeskHalfWidth, 2 * Cup::kDeskHalfHeight, 1}), "desk_top", 3);
    AddBoxCollider(desk, {2 * Cup::kDeskHalfWidth, 2 * Cup::kDeskHalfHeight});
    game.deskTopObj = desk;
    game.deskLeg = desk.Child("Leg");
    AddSprite(game.deskLeg.Child("Look").SetScale(Vec3{0.5f, 2, 1}), "desk_leg", 2);
    const Node cup = desk.Child("Cup");
    game.cupObj = cup;
    const float outer = Cup::kInnerHalf + Cup::kWall, height = Cup::kBottom + Cup::kDepth;
    AddSprite(cup.Child("Look").At(0, height / 2).SetScale(Vec3{2 * outer, height, 1}), "cup", 5);
    AddSprite(cup.Child("Front").At(0, height / 2).SetScale(Vec3{2 * outer, height, 1}), "cup_front", 7);
    AddBoxCollider(cup.Child("CupLeft").At(-Cup::kInnerHalf - Cup::kWall / 2, height / 2), {Cup::kWall, height});
    AddBoxCollider(cup.Child("CupRight").At(Cup::kInnerHalf + Cup::kWall / 2, height / 2), {Cup::kWall, height});
    game.winObj = cup.Child("Win").At(0, Cup::kBottom / 2);
    AddBoxCollider(game.winObj, {2 * Cup::kInnerHalf, Cup::kBottom});

    // The win effect: stars over the cup.
    game.winParticle = cup.Child("WinParticle").At(0, height + 0.6f);
    AddSprite(game.winParticle.Child("Stars").SetScale(1.6f), "stars", 8);
    game.winParticle.Hide();

    // The preview's dots, the pull line, the ball held at the pull's end, and the trail.
    game.previewGroup = root.Child("Preview");
    for (int i = 0; i < Throw::kLine1Num; ++i)
        AddSprite(game.previewGroup.Child("Dot").SetScale(0.22f), "preview_dot", 4);
    game.previewGroup.Hide();
    game.pullLine = root.Child("PullLine");
    AddSprite(game.pullLine, "pull_line", 5);
    game.pullLine.Hide();
    game.dragPoint = root.Child("DragPoint");
    AddSprite(game.dragPoint.Child("Look").SetScale(0.9f), "ball", 6);
    game.dragPoint.Hide();
    game.pointGroup = root.Child("PointGroup");
    // Where the ball waits.
    AddSprite(root.Child("Tee").At(Throw::kStart.x, Throw::kStart.y - 0.3f), "tee", 2);

    const Node canvas = widgets::ScreenCanvas(root, "Canvas", 10);
    game.canvas = canvas.Get<Canvas>();
    const Node panel = widgets::Panel(canvas, "Board", {-24, -200, 240, 250, anchor::kTopRight});
    game.levelText = widgets::Label(panel, "Level", "", {0, 80, 220, 56}, {.size = 40, .color = palette::kInk});
    widgets::Label(panel, "ScoreTitle", "分数", {0, 28, 220, 44}, {.size = 30, .color = palette::kSoftInk});
    game.scoreText = widgets::Label(panel, "Score", "0", {0, -18, 220, 56}, {.size = 48, .color = palette::kOrange});
    for (int i = 0; i < 2; ++i)
        game.ballLifeObjs.push_back(
            widgets::Picture(panel, fmt::format("Life{}", i + 1), "ball", {-30 + 60.f * i, -84, 48, 48}).node());
    widgets::FilterSafe(widgets::IconButton(canvas, "Return", "icons/home", {-96, -500, 96, 96, anchor::kTopRight},
                                            [&game] { game.play().Leave(); })
                            .node(),
                        palette::kOrange);

    // Filled at each result; the frame's panels show it.
    game.resultPanel = widgets::Panel(canvas, "ResultPanel", {0, 0, 760, 420});
    game.resultTitleText = widgets::Label(game.resultPanel, "Title", "", {0, 40, 680, 260}, {.size = 44});
    game.resultBtnText = widgets::Label(game.resultPanel, "Button", "", {0, -150, 300, 80}, {.size = 40});
    game.resultPanel.Hide();
}

const RegisterScene kScene("ball_into_cup", Scene);

}  // namespace
}  // namespace orvanta::ball_into_cup
