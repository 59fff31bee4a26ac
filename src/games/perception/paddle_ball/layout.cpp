#include "games/kit/frame_button.h"
#include "games/kit/scenery.h"
#include "games/kit/tip_line.h"
#include "games/kit/volume_follower.h"
#include "table_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::paddle_ball {
namespace {

constexpr float kBallSize = 190, kPaddleSize = 240;
constexpr Vec2 kBallStart{0, -40};
/// The ball first comes down once the child has had the time to read the instruction and reach for the paddle.
constexpr float kFirstFallDelay = 3;

void Table(Node canvas, LevelManager& game) {
    // Ball and paddle share one parent that fills the canvas, so their anchored positions compare directly.
    const Node field = widgets::Group(canvas, "Field");
    field.SetAnchors({0, 0}, {1, 1});
    const Node shadow =
        widgets::Picture(field, "Shadow", "ball_shadow", {kBallStart.x, kBallStart.y, kBallSize, kBallSize}).node();
    const Node paddle =
        widgets::Picture(field, "Paddle", "paddle", {kBallStart.x, kBallStart.y, kPaddleSize, kPaddleSize}).node();
    paddle.Add<PingPongController>().m_PingpongCtrl = paddle;
    game.paddle = paddle;
    const Node ball =
        widgets::Picture(field, "Ball", "ball", {kBallStart.x, kBallStart.y, kBallSize, kBallSize}).node();
    auto& pingPong = ball.Add<PingPong>();
    pingPong.m_Pingpong = ball;
    pingPong.m_PingpongCtrl = paddle;
    pingPong.PingPongCtrl = paddle.Get<PingPongController>();
    pingPong.shadow = shadow;
    pingPong.firstFallDelay = kFirstFallDelay;

    // The popup stands at the pointer, and its "+1" just above the paddle.
    game.addscoretext = widgets::Group(field, "Plus", {0, 0, 0, 0}).Hide();
    widgets::Label(game.addscoretext, "Text", "+1", {0, 190, 160, 90}, {.size = 64, .color = palette::kOrange});
}

void Board(Node canvas, LevelManager& game) {
    const Node board = widgets::Pill(canvas, "Board", {0, -470, 520, 90}, palette::kPaper).node();
    game.hubLevel = widgets::Label(board, "Level", "", {-120, 0, 220, 70}, {.size = 44, .color = palette::kPurple});
    game.hudScore = widgets::Label(board, "Score", "", {120, 0, 240, 70}, {.size = 40});
    game.shuoMingText = kit::TipLine(canvas, "");
    widgets::IconButton(canvas, "Replay", "icons/replay", {-820, -440, 110, 110}, {}, palette::kGreen)
        .node()
        .Add<kit::GameGlobalBtn>(kit::GameGlobalBtn::Btn_Type::RePlay);
}

void Scene(Node root) {
    auto& game = root.Add<LevelManager>();
    const Node music = root.Child("Music");
    game.BgmPlayer = kit::AddMusic(music, "music/rally");
    music.Add<kit::AudioColum>(true);
    game.pingpangClip = "knock";
    game.OverSound = "sfx/lose";

    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "table_top").node());
    Table(canvas, game);
    Board(canvas, game);
}

const RegisterScene kScene("paddle_ball", Scene);

}  // namespace
}  // namespace orvanta::paddle_ball
