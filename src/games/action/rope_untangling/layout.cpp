#include "engine/physics/collider_3d.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "rope_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::rope_untangling {
namespace {

/// A pin's knob, to which its rope is tied, stands this high above the board.
constexpr float kPinHeight = 1.4f, kPostRadius = 0.06f, kKnobRadius = 0.17f;
/// Taps and the pins' look down meet these boxes: a pin's from the board to over its knob, deeper than a hole's so
/// that a tap on a pin's foot finds the pin.
const Vec3 kPinBox{0.46f, kPinHeight + 0.3f, 1.0f}, kHoleBox{0.46f, 0.3f, 0.8f};
const Color kWood = Color::Hex(0xd9a066), kHole = Color::Hex(0x5b3a22), kPost = Color::Hex(0xf2ede4);
const Color kRopeColors[] = {palette::kRed,   palette::kBlue,   palette::kYellow,
                             palette::kGreen, palette::kPurple, palette::kOrange};

void BoardTop(Node board) {
    AddMesh(board.Child("Top").At(0, -0.25f, 0), primitives::RoundedBox({6.6f, 0.5f, 2.6f}, 0.12f), kWood);
}

}  // namespace

void RopeGameManager::BuildLevel(const Board& level) {
    levelObj_ = levelHolder.Child(fmt::format("Level{}", currentLevel_ + 1));
    pins_.clear();
    holes_.clear();
    tubes_.clear();
    for (int h = 0; h < level.holes; ++h) {
        const Node hole = levelObj_.Child(fmt::format("Hole{}", h + 1)).At(level.HoleX(h), 0, 0).SetTag(kHoleTag);
        AddBoxCollider3D(hole, kHoleBox).Offset({0, 0.05f, 0});
        AddMesh(hole.Child("Pit").At(0, 0.012f, 0).SetScale(Vec3{0.26f, 0.01f, 0.26f}), primitives::Cylinder(), kHole);
        holes_.push_back(hole);
    }
    for (int r = 0; r < static_cast<int>(level.ropes.size()); ++r) {
        const Color color = kRopeColors[r % std::size(kRopeColors)];
        for (int end = 0; end < 2; ++end) {
            const Node pin = levelObj_.Child(fmt::format("Pin{}", 2 * r + end + 1))
                                 .At(level.HoleX(level.ropes[r][end]), kPinHeight, 0)
                                 .SetTag(kPinTag);
            AddBoxCollider3D(pin, kPinBox).Offset({0, 0.15f - kPinBox.y / 2, 0});
            AddMesh(pin.Child("Post")
                        .At(0, -kPinHeight / 2, 0)
                        .SetScale(Vec3{2 * kPostRadius, kPinHeight, 2 * kPostRadius}),
                    primitives::Cylinder(), kPost);
            AddMesh(pin.Child("Knob").SetScale(2 * kKnobRadius), primitives::SmallSphere(), color);
            AddMesh(pin.Child("Shine").At(-0.06f, 0.07f, -0.09f).SetScale(0.09f), primitives::SmallSphere(),
                    colors::kWhite);
            auto& mover = pin.Add<moveup>();
            mover.selecter = picker;
            mover.decider = this;
            pins_.push_back(mover);
        }
        const Vec3 from = pins_[2 * r]->node().position(), to = pins_[2 * r + 1]->node().position();
        ropes_.Add(from, to, glm::distance(from, to) * kSlack, kSegments);
        settling_.push_back(0);
        auto& tube = AddMesh(levelObj_.Child(fmt::format("Rope{}", r + 1)).SetTag(kRopeTag), {}, color);
        tubes_.push_back(tube);
    }
}

namespace {

void Scene(Node root) {
    const Node main = root.Child("main");
    auto& game = main.Add<RopeGameManager>();
    game.picker = main.Add<selecter>();
    game.levels = kBoards.Load();
    game.music = kit::AddMusic(root, "music/rope_untangling");
    game.clickAudio = root.Child("Click").Add<AudioSource>();
    game.clickAudio->clip = "rope_click";
    game.resultAudio = root.Child("Result").Add<AudioSource>();
    game.resultAudioClips = {"rope_won"};

    game.wall = root.Child("Wall").At(0.34f, -0.9f, 14);
    kit::AsBackground(AddSprite(game.wall, "wall", -10).node());
    game.boardObject = root.Child("Board");
    BoardTop(game.boardObject);
    game.levelHolder = root.Child("Levels");

    const Node canvas = widgets::ScreenCanvas(root, "Canvas", 10);
    game.canvas = canvas.Get<Canvas>();
    const Node ribbon = widgets::Group(canvas, "LevelRibbon", {0, -70, 360, 96, anchor::kTop});
    widgets::Pill(ribbon, "Back", {0, 0, 360, 96}, palette::kPaper);
    game.levelText = widgets::Label(ribbon, "Level", "", {0, 0, 320, 80}, {.size = 48, .color = palette::kInk});
    const Node card = widgets::Group(canvas, "Side", {-150, 60, 220, 250, anchor::kRight});
    widgets::Card(card, "Card", {0, 0, 220, 250});
    widgets::Picture(card, "Clock", "icons/clock", {-55, 60, 56, 56}, palette::kSoftInk);
    game.timeText = widgets::Label(card, "Time", "180", {35, 60, 120, 64}, {.size = 48, .color = palette::kInk});
    widgets::Picture(card, "Star", "ui/gold_star", {-55, -55, 64, 64});
    game.scoreText = widgets::Label(card, "Score", "0", {35, -55, 120, 64}, {.size = 48, .color = palette::kOrange});
    game.resultPanel = widgets::Panel(canvas, "ResultPanel", {0, 0, 760, 420});
    game.resultPanel.Hide();
}

const RegisterScene kScene("025RopeGamePrefab", Scene);

}  // namespace
}  // namespace orvanta::rope_untangling
