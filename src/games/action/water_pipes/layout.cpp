/*
 * Builds the water pipes scene: a set of shared measures places the parts of a level, and Scene
 * turns the loaded boards into level templates and lays out the canvas the game writes to. A
 * template's builder runs from the top down: beads over a solid plug, then funnels and shafts of
 * turnable pipes, then bowls or the open drain. It also links the bowls, the drain's trigger and
 * the plug to what they report to. The bead limit offered to the board reader comes from the same
 * measures, so it matches the rows laid here.
 */
#include "core/look/filter_safe.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "pipes.h"
#include "treatment/scene_manager.h"

namespace orvanta::water_pipes {
namespace {

/// Shafts stand this far apart; a pipe piece is 2 tall and 1 wide inside, and the tank's plug lies across at y 4.
constexpr float kPitch = 2.4f, kPlugY = 4, kTankTop = 6, kMouthY = 3, kGuideBottom = -1.8f;
// The drain's trigger is 1 tall around y -4.9, so it spans -5.4 to -4.4. That keeps it above the
// floor and below the bowls' bottoms at -4.2, and a bead lying in a bowl does not touch it.
constexpr float kBowlTop = -2.4f, kBowlBottom = -4.2f, kBowlHalf = 1, kDrainY = -4.9f, kFloorY = -5.5f;
constexpr float kBeadRadius = 0.14f, kBeadSpacing = 0.32f;

// Centres the shafts on x 0: three stand at -2.4, 0 and 2.4, two at -1.2 and 1.2.
float ShaftX(int shaft, int shafts) { return (static_cast<float>(shaft) - (shafts - 1) / 2.f) * kPitch; }

/// Beads lie in staggered rows over the plug, as many to a row as the tank is wide.
int BeadsARow(int shafts) { return static_cast<int>((shafts * kPitch - 0.3f) / kBeadSpacing); }
constexpr float kFirstBeadRow = kPlugY + 0.25f;

/// A straight wall from a to b: a solid edge, drawn as a rounded bar.
void Wall(Node parent, std::string name, Vec2 a, Vec2 b, float thickness = 0.14f) {
    const Vec2 middle = (a + b) / 2.f, along = b - a;
    const Node bar = parent.Child(std::move(name)).At(middle);
    // Only the picture is turned and scaled; the collider's points on the parent already hold the
    // slope. The added thickness carries the bar half a thickness past either end, so bars meeting
    // at a corner overlap.
    AddSprite(bar.Child("Bar")
                  .SetLocalEuler({0, 0, glm::degrees(std::atan2(along.y, along.x))})
                  .SetScale(Vec3{glm::length(along) + thickness, thickness, 1} / 0.2f),
              "bar", 2);
    AddEdgeCollider(bar, {a - middle, b - middle});
}

void Bead(Node bead) {
    AddSprite(bead.Child("Drop").SetScale(2 * kBeadRadius / 0.3f), "bead", 4);
    AddCircleCollider(bead, kBeadRadius);
    AddBody2D(bead, 1);
    bead.Add<ConnectingWaterPipeBead>();
}

Template LevelTemplate(const Board& board, int number) {
    return Template(fmt::format("Level{}", number), [board](Node root) {
        // The level's OnCreated reads failedTrigger and the bowl list, so this builder has to fill
        // both before that hook runs.
        auto& level = root.Add<ConnectingWaterPipeLevel>();
        const int shafts = static_cast<int>(board.shafts.size());
        const float left = ShaftX(0, shafts) - kPitch / 2, right = ShaftX(shafts - 1, shafts) + kPitch / 2;

        // The tank and its plug.
        AddSprite(root.Child("Tank")
                      .At((left + right) / 2, (kPlugY + kTankTop) / 2)
                      .SetScale(Vec3{right - left, kTankTop - kPlugY, 1} / 1.f),
                  "tank", 0);
        Wall(root, "TankLeft", {left, kPlugY}, {left, kTankTop + 0.6f});
        Wall(root, "TankRight", {right, kPlugY}, {right, kTankTop + 0.6f});
        const Node plug = root.Child("Plug").At((left + right) / 2, kPlugY);
        AddSprite(plug.Child("Bar").SetScale(Vec3{(right - left) / 0.2f, 1, 1}), "plug_bar", 3);
        AddSprite(plug.Child("Handle").At(0, -0.05f), "plug", 5);
        auto& plugGate = plug.Add<ConnectingWaterPipePlug>();
        // The plug keeps this edge, not the grip's box below: it is solid while it holds the
        // beads, and Tap makes it a trigger at the end of the slide to let them fall.
        plugGate.collider2D = AddEdgeCollider(plug, {{left - (left + right) / 2, 0}, {right - (left + right) / 2, 0}});
        // A grip for the finger around the handle.
        AddBoxTrigger(plug, {1.4f, 1});

        const Node beads = root.Child("Beads");
        const int perRow = BeadsARow(shafts);
        for (int i = 0; i < board.beads; ++i) {
            // Triggers recognise a bead by the node name "Bead", so it must stay the same. With
            // three shafts a row holds 21, so bead 25 goes to row 1, column 4, shifted by 0.1 as
            // in other odd rows.
            const Node bead =
                beads.Child("Bead").At(left + 0.25f + (i % perRow) * kBeadSpacing + (i / perRow % 2) * 0.1f,
                                       kFirstBeadRow + (i / perRow) * kBeadSpacing);
            Bead(bead);
        }

        const Node drain = root.Child("Drain").At((left + right) / 2, kDrainY);
        AddBoxTrigger(drain, {right - left + 2, 1});
        auto& failed = drain.Add<ConnectingWaterPipeFailedTrigger>();
        AddSprite(drain.Child("Grate").SetScale(Vec3{(right - left + 2) / 2, 1, 1}), "drain", 1);
        Wall(root, "Floor", {left - 1.5f, kFloorY}, {right + 1.5f, kFloorY});
        // The plug and the level need the same trigger: the plug starts its failure timer and the
        // level cancels it.
        level.failedTrigger = failed;
        plugGate.failedTrigger = &failed;

        for (int s = 0; s < shafts; ++s) {
            const Board::Shaft& shaft = board.shafts[static_cast<size_t>(s)];
            const float x = ShaftX(s, shafts);
            const Node column = root.Child(fmt::format("Shaft{}", s + 1)).At(x, 0);
            // The slopes start half a pitch from the shaft's middle, where the neighbour's slope
            // starts too, so no gap is left between two funnels.
            Wall(column, "FunnelLeft", {-kPitch / 2, kPlugY - 0.1f}, {-0.5f, kMouthY});
            Wall(column, "FunnelRight", {kPitch / 2, kPlugY - 0.1f}, {0.5f, kMouthY});
            AddSprite(column.Child("Glass")
                          .At(0, (kMouthY + kGuideBottom) / 2)
                          .SetScale(Vec3{1, (kMouthY - kGuideBottom) / 2, 1}),
                      "glass", 1);
            Wall(column, "GuideLeft", {-0.5f, kMouthY}, {-0.5f, kGuideBottom}, 0.1f);
            Wall(column, "GuideRight", {0.5f, kMouthY}, {0.5f, kGuideBottom}, 0.1f);
            for (int p = 0; p < static_cast<int>(shaft.turns.size()); ++p) {
                // Pieces are 2 tall, so their centres lie at y 2 and 0. A turn is -90 degrees, the
                // sign that ConnectingWaterPipeItem::turns() reverses when it reads the angle
                // back.
                const Node piece = column.Child(fmt::format("Pipe{}", p + 1))
                                       .At(0, kMouthY - 1 - 2.f * p)
                                       .SetLocalEuler({0, 0, -90.f * shaft.turns[static_cast<size_t>(p)]});
                AddSprite(piece.Child("Picture"), "pipe", 3);
                // The sides turn with the piece: upright they form a channel, and after a quarter
                // turn they lie across the shaft and block it.
                AddEdgeCollider(piece.Child("Left"), {{-0.5f, -1}, {-0.5f, 1}});
                AddEdgeCollider(piece.Child("Right"), {{0.5f, -1}, {0.5f, 1}});
                AddBoxTrigger(piece, {2, 2});
                piece.Add<ConnectingWaterPipeItem>().overBowl = shaft.bowl;
            }
            if (!shaft.bowl) continue;
            const Node bowl = column.Child("Bowl").At(0, (kBowlTop + kBowlBottom) / 2);
            AddSprite(bowl.Child("Picture"), "bowl", 2);
            Wall(column, "BowlLeft", {-kBowlHalf, kBowlTop}, {-kBowlHalf, kBowlBottom});
            Wall(column, "BowlBottom", {-kBowlHalf, kBowlBottom}, {kBowlHalf, kBowlBottom});
            Wall(column, "BowlRight", {kBowlHalf, kBowlBottom}, {kBowlHalf, kBowlTop});
            AddBoxTrigger(bowl, {2 * kBowlHalf - 0.1f, kBowlTop - kBowlBottom - 0.1f});
            auto& counter = bowl.Add<ConnectingWaterPipeBowl>();
            // The index counts bowls, not shafts: with bowl, drain, bowl the two bowls get 0 and
            // 1, in step with the count given to Outcome.
            counter.index = static_cast<int>(level.bowl.size());
            level.bowl.push_back(counter);
        }
    });
}

void Scene(Node root) {
    kit::AsBackground(kit::WorldBackdrop(root, "garden").node());
    auto& game = root.Add<ConnectingWaterPipeGameManager>();
    kit::AddMusic(root, "music/water_pipes");
    game.LevelGroup = root.Child("LevelGroup");
    int number = 0;
    for (const Board& board : kBoards.Load()) game.levelObjects.push_back(LevelTemplate(board, ++number));

    const Node canvas = widgets::ScreenCanvas(root, "Canvas", 10);
    game.canvas = canvas.Get<Canvas>();
    const Node panel = widgets::Panel(canvas, "Board", {-24, -200, 220, 230, anchor::kTopRight});
    widgets::Label(panel, "LevelTitle", "关卡", {0, 78, 200, 44}, {.size = 32, .color = palette::kSoftInk});
    game.levelText = widgets::Label(panel, "Level", "1", {0, 30, 200, 60}, {.size = 52, .color = palette::kInk});
    widgets::Label(panel, "ScoreTitle", "得分", {0, -28, 200, 44}, {.size = 32, .color = palette::kSoftInk});
    game.scoreText = widgets::Label(panel, "Score", "0", {0, -76, 200, 60}, {.size = 52, .color = palette::kOrange});
    widgets::FilterSafe(widgets::IconButton(canvas, "Return", "icons/home", {-86, -450, 96, 96, anchor::kTopRight},
                                            [&game] { game.play().Leave(); })
                            .node(),
                        palette::kOrange);

    // Filled at each result; the frame's panels show it.
    game.resultPanel = widgets::Panel(canvas, "ResultPanel", {0, 0, 760, 420});
    game.resultContext = widgets::Label(game.resultPanel, "Context", "", {0, 40, 680, 260}, {.size = 44});
    game.resultButtonText = widgets::Label(game.resultPanel, "Button", "", {0, -150, 300, 80}, {.size = 40});
    game.resultPanel.Hide();
}

const RegisterScene kScene("water_pipes", Scene);

}  // namespace

// The rows are counted by bead centres, hence the 1 for the first row: 1.61 / 0.32 gives 5, so 6
// rows, and the top bead ends at 5.99, just under the tank's top at 6. Three shafts hold 6 * 21 =
// 126 beads.
int BeadsTheTankHolds(int shafts) {
    const int rows = static_cast<int>((kTankTop - kBeadRadius - kFirstBeadRow) / kBeadSpacing) + 1;
    return rows * BeadsARow(shafts);
}

}  // namespace orvanta::water_pipes
