#include "engine/physics/collider_3d.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "games/kit/frame_button.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "road_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::ball_road {
namespace {

constexpr const char* kRules =
    "小球在长长的大道上一直往前滚，而且越滚越快。左右移动手指或鼠标，带着小球从路障的空隙中穿过去。滚得越远，得分越高；"
    "碰到路障，游戏就结束了。";

// A segment's object is scaled (10, 1, 1000): what lies on it is placed in road units and divided back.
constexpr Vec3 kSegmentScale{10, 1, 1000};
constexpr float kSegmentCentre = 480;
constexpr float kBlockHeight = 1.2f;

/// The sky's colour at the horizon, into which the road fades.
const Color kHaze = Color::Hex(0xdff3ff);
const Color kRoad = Color::Hex(0x4b5677), kLane = Color::Hex(0xfffaee), kKerb = Color::Hex(0xff5a4e);
const Color kBlocks[] = {Color::Hex(0xff8f2e), Color::Hex(0x3f8efc), Color::Hex(0xb06cf0), Color::Hex(0x2fbf8f)};

/// A box on a segment, from the segment's start, in road units.
Node Piece(Node segment, std::string name, Vec3 at, Vec3 size, Color color) {
    const Node piece = segment.Child(std::move(name))
                           .At(at.x / kSegmentScale.x, at.y, (at.z - kSegmentCentre) / kSegmentScale.z)
                           .SetScale(size / kSegmentScale);
    AddMesh(piece, primitives::Cube(), color);
    return piece;
}

void Segment(Node segment) {
    segment.SetScale(kSegmentScale).SetLocalPosition({0, 0, kSegmentCentre});
    Piece(segment, "Road", {0, -0.1f, 500 - 20}, {10, 0.2f, 1000}, kRoad);
    Piece(segment, "Meadow", {0, -0.6f, 500 - 20}, {160, 0.2f, 1000}, Color::Hex(0x8fd16f));
    for (const float side : {-1.f, 1.f}) Piece(segment, "Kerb", {side * 5.1f, 0, 480}, {0.3f, 0.3f, 1000}, kKerb);
    for (float z = -10; z < 980; z += 16) Piece(segment, "Lane", {0, 0.005f, z}, {0.18f, 0.2f, 7}, kLane);
    // The road grows at the segment's middle.
    const Node bridging = Piece(segment, "Bridging", {0, 1, 520}, {10, 2, 2}, kLane);
    bridging.Get<MeshRenderer>().Remove();
    AddBoxTrigger3D(bridging);
    bridging.Add<Bridging>();

    int row = 0;
    for (const BarrierRow& barrier : Barriers::Deal(Random())) {
        const Color color = kBlocks[row++ % std::size(kBlocks)];
        const float left = barrier.gapCentre - barrier.gapWidth / 2, right = barrier.gapCentre + barrier.gapWidth / 2;
        const float z = barrier.z - 20;
        for (const auto& [from, to] : {std::pair{-5.f, left}, std::pair{right, 5.f}}) {
            if (to - from < 0.05f) continue;
            const Node block =
                Piece(segment, "Barrier", {(from + to) / 2, kBlockHeight / 2, z}, {to - from, kBlockHeight, 1}, color);
            AddBoxTrigger3D(block);
            block.Add<Barrier>();
            // A light band on top, so that the block reads against the road in grey too.
            Piece(segment, "Band", {(from + to) / 2, kBlockHeight + 0.01f, z}, {to - from, 0.04f, 0.5f}, kLane);
        }
    }
}

const Template kSegment("segment", Segment);

void Finish(Node road, float z) {
    const Node finish = road.Child("Finish").At(0, 0, z);
    for (int square = 0; square < 10; ++square)
        for (int line = 0; line < 2; ++line)
            AddMesh(finish.Child("Square").At(-4.5f + square, 0.01f, line - 0.5f).SetScale(Vec3{1, 0.02f, 1}),
                    primitives::Cube(), (square + line) % 2 ? colors::kWhite : Color::Hex(0x232b52));
    for (const float side : {-1.f, 1.f})
        AddMesh(finish.Child("Post").At(side * 5.4f, 2, 0).SetScale(Vec3{0.3f, 4, 0.3f}), primitives::Cube(), kKerb);
    AddMesh(finish.Child("Banner").At(0, 4.2f, 0).SetScale(Vec3{11, 0.8f, 0.2f}), primitives::Cube(), kBlocks[1]);
    AddBoxTrigger3D(finish.Child("Line").At(0, 1, 0), {10, 2, 1});
    finish.Find("Line").Add<Finsh>();
}

void Ball(Node ball, Player& player) {
    AddSphereCollider(ball, 0.5f);
    // Laid on its side, so that its own down axis runs across the road.
    const Node model = ball.Child("Model").SetLocalEuler({0, 0, 90});
    AddMesh(model.Child("Sphere"), primitives::Sphere(), Color::Hex(0xffcb38));
    for (const float turn : {0.f, 90.f}) {
        const Node band = model.Child("Band").SetLocalEuler({0, turn, 0}).SetScale(Vec3{1.02f, 0.2f, 1.02f});
        AddMesh(band, primitives::Sphere(), kBlocks[1]);
    }
    player.xiaoqiu = model;
}

void Scene(Node root) {
    const Node road = root.Child("Road");
    Node::Instantiate(kSegment, road);
    Finish(road, 3000);
    const Node ball = root.Child("player").At(0, 0.5f, 0);
    auto& player = ball.Add<Player>();
    Ball(ball, player);
    player.road = road;
    player.BarrierPrefab = kSegment;
    player.musicBg = kit::AddMusic(root, "music/rolling_road");
    player.stage = root.Add<kit::Stage3D>();
    // A light haze far ahead, where the road meets the sky, while the ball is out.
    auto& fog = ball.Add<Fog>();
    fog.color = kHaze;
    fog.start = 60;
    fog.end = 260;
    // The sky rides ahead of the ball, beyond the haze, and covers the view at either shape of screen.
    const Node sky = ball.Child("Sky").At(0, 20, 280).SetScale(36);
    kit::AsBackground(AddSprite(sky, "sky", -1000).node());

    const Node canvas = widgets::ScreenCanvas(root);
    player.canvas = canvas.Get<Canvas>();
    const Node board = widgets::Group(canvas, "Board", {0, -90, 300, 120, anchor::kTop});
    widgets::Card(board, "Card", {0, 0, 300, 120});
    widgets::Label(board, "Title", "距离", {0, 30, 280, 44}, {.size = 30, .color = palette::kSoftInk});
    player.TotalScoreText = widgets::Label(board, "TotalScore", "0", {0, -20, 280, 60}, {.size = 52});
    kit::HelpAndBack(
        canvas, [&player] { player.illustrateWin->Open(); }, [&player] { player.play().Leave(); });
    player.gameOver = kit::ResultWindow::Add(canvas);
    // Without the frame's card, a window of the finish line offers the road again by its second button too.
    player.gameOver->onNextLevel.Add([&player](int) { player.play().Replay(); });
    player.illustrateWin = kit::HowToPlayWindow::Add(canvas, kRules);
}

const RegisterScene kScene("ball_road", Scene);

}  // namespace
}  // namespace orvanta::ball_road
