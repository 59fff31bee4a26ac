/*
 * Builds the tightrope scene in code and registers it under the name "tightrope". Scene puts the
 * game manager on the root, then fills in the fields it works through: music, valley parts, walker
 * and start card. The rope is a row of equal pieces that RopeTrack later moves round, so each is
 * built relative to its own origin. The start card's button is what sets the walk going.
 */
#include "core/localisation/tips_controller.h"
#include "core/look/filter_safe.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "games/kit/figures.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"
#include "walk_game.h"

namespace orvanta::tightrope {
namespace {

/// The rope's top, on which the walker's feet stand; the valley floor lies far below.
constexpr float kRopeTop = 0.653f, kRopeThickness = 0.06f, kValley = -9;
// Twelve pieces of ten units make a loop of 120: the 100 that RopeTrack keeps behind the walker,
// and 20 ahead.
constexpr int kPieces = 12;

const Color kTrunk = Color::Hex(0x8a5a3c);
const std::vector<Color> kLeaves{Color::Hex(0x4cb86a), Color::Hex(0x3a9d5d), Color::Hex(0x79c95a)};

void Tree(Node parent, Vec3 at, float size, Color leaves) {
    const Node tree = parent.Child("Tree").At(at.x, at.y, at.z).SetScale(size);
    AddMesh(tree.Child("Trunk").At(0, 0.5f, 0).SetScale(Vec3{0.3f, 1, 0.3f}), primitives::ThinCylinder(), kTrunk);
    AddMesh(tree.Child("Crown").At(0, 1.9f, 0).SetScale(Vec3{1.6f, 2.2f, 1.6f}), primitives::CoarseCone(), leaves);
}

/// Ten units of rope with its post, the valley below and trees on either side. Returns the valley with its trees.
Node Piece(Node track, int index) {
    // Seeded by the index, so a piece draws the same numbers on each build while its neighbours
    // differ.
    RandomSource random(static_cast<uint64_t>(index) + 1);
    // Piece 0 starts at -20, piece 2 at the walker's start and the last at 90; RopeTrack then
    // wraps those outside its range.
    const Node piece = track.Child("Piece" + std::to_string(index)).At(0, 0, RopeTrack::kPieceLength * (index - 2));
    const Node scenery = piece.Child("Scenery");
    const float half = RopeTrack::kPieceLength / 2;
    // The cylinder's length is its y axis, so it is laid along z; its centre sits half a thickness
    // below the feet, at 0.623.
    AddMesh(piece.Child("Rope")
                .At(0, kRopeTop - kRopeThickness / 2, half)
                .SetLocalEuler({90, 0, 0})
                .SetScale(Vec3{kRopeThickness, RopeTrack::kPieceLength, kRopeThickness}),
            primitives::ThinCylinder(), Color::Hex(0xb5743f));
    const float post = kRopeTop - kValley;
    AddMesh(piece.Child("Post").At(0, kValley + post / 2, 0).SetScale(Vec3{0.16f, post, 0.16f}),
            primitives::ThinCylinder(), Color::Hex(0xe8e1d3));
    // Two greens alternate; with an even number of pieces they still alternate where the loop
    // joins.
    AddMesh(scenery.Child("Valley").At(0, kValley, half).SetScale(Vec3{160, 1, RopeTrack::kPieceLength}),
            primitives::Plane(), index % 2 ? Color::Hex(0x9fd67a) : Color::Hex(0x95cf72));
    AddMesh(scenery.Child("Stream").At(0, kValley + 0.02f, half).SetScale(Vec3{2.4f, 1, RopeTrack::kPieceLength}),
            primitives::Plane(), Color::Hex(0x7cc7f0));
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 ? 1.f : -1.f;
        Tree(scenery, {side * random.Range(3.f, 16.f), kValley, random.Range(0.f, RopeTrack::kPieceLength)},
             random.Range(1.2f, 2.4f), random.Pick(kLeaves));
    }
    const float side = random.Chance(0.5f) ? 1.f : -1.f;
    // Centred on the valley floor, so just the upper half of the sphere rises as a hill.
    AddMesh(scenery.Child("Hill")
                .At(side * random.Range(26.f, 40.f), kValley, half)
                .SetScale(Vec3{random.Range(14.f, 22.f), random.Range(6.f, 12.f), 12}),
            primitives::Sphere(), Color::Hex(0x86c46a));
    return scenery;
}

// The node's origin is at the feet, on the rope, so turning it leans figure and pole together
// about the rope.
Node Walker(Node root) {
    const Node walker = root.Child("Walker").At(ZouGangSiPlayer::kStartPlayerPos);
    // It faces the camera, which walks backwards ahead of it.
    const Node figure = walker.Child("Figure").SetLocalEuler({0, 180, 0});
    Animator& animator = kit::AddRunner(
        figure, {.shirt = Color::Hex(0xff6f61), .shorts = Color::Hex(0x2b3a67), .height = 1.5f, .head = 1.15f});
    // The balancing pole, across its hands.
    AddMesh(walker.Child("Pole").At(0, 0.85f, -0.25f).SetLocalEuler({0, 0, 90}).SetScale(Vec3{0.05f, 3.2f, 0.05f}),
            primitives::Cylinder(), Color::Hex(0xffc93c));
    auto& player = walker.Add<ZouGangSiPlayer>();
    player.playerAni = animator;
    return walker;
}

Node StartCard(Node canvas, ZouGangSiGameManager& game) {
    const Node card = widgets::Dialog(canvas, "StartPanel", "走钢丝", {900, 520});
    widgets::Label(card, "Rules", "点屏幕的左边或右边，帮小人站稳。歪得太厉害，就会掉下去！", {0, 60, 760, 160},
                   {.size = 44, .bold = false});
    auto& best = widgets::Label(card, "Best", "", {0, -50, 700, 70}, {.size = 40, .color = palette::kSoftInk});
    best.text = Tr("最好成绩：{}", kit::Play::Best(ZouGangSiGameManager::kHighScoreKey));
    widgets::FilterSafe(
        widgets::TextButton(card, "Start", "开始", {0, -160, 320, 120}, [&game] { game.StartGame(); }).node(),
        palette::kGreen);
    // The card's parent is returned, so hiding it removes the whole panel; the bot looks up
    // "Panel/Start" from there.
    return card.parent();
}

void Scene(Node root) {
    auto& game = root.Add<ZouGangSiGameManager>();
    game.bgmSource = kit::AddMusic(root, "music/high_wire");
    game.onClickSource = root.Child("Click").Add<AudioSource>("sfx/click");

    auto& sky = AddSprite(root.Child("Sky").With<SkyBehind>(), "backdrops/sky", -1000);
    kit::AsBackground(sky.node());
    auto& track = root.Child("Track").Add<RopeTrack>();
    for (int i = 0; i < kPieces; ++i) game.scenery.push_back(Piece(track.node(), i));
    // Read after the loop, when the pieces exist. These are whole pieces, while game.scenery holds
    // the parts that can be hidden without losing rope and posts.
    track.pieces = track.node().children();
    game.player = Walker(root).Get<ZouGangSiPlayer>();

    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    game.startPanel = StartCard(canvas, game);
}

const RegisterScene kScene("tightrope", Scene);

}  // namespace
}  // namespace orvanta::tightrope
