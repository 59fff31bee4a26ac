/*
 * Runs the linking game: a board is dealt, each cell gets a fruit node, and held-pointer picks are
 * compared two at a time. A match is scored, joined by a line and removed after a pause; only then
 * is the board tested for a deadlock. An empty board leads to the next deal, while a stuck one or
 * the end of the clock loses the game.
 */
#include "fruit_link.h"

#include "checks/common/stereopsis_constants.h"
#include "engine/physics/physics_3d.h"
#include "engine/platform/screen.h"
#include "games/kit/cell_layout.h"
#include "games/kit/feedback.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::fruit_link {
namespace {

using Game = NewController_lts_001;

constexpr int kSeconds = 300, kPoints = 5;
constexpr float kPickSeconds = 0.2f, kVanishSeconds = 0.2f;
constexpr float kViewSize = 4.2f;
/// From the corner of the ring of empty cells.
const kit::CellLayout kCells{.origin = {0, 0.3f}, .pitch = {1.4f, -1}};
/// Few kinds, so that look-alikes turn up at both depths.
constexpr const char* kFruits[] = {"emoji/red-apple", "emoji/banana",    "emoji/grapes",
                                   "emoji/cherries",  "emoji/pineapple", "emoji/watermelon"};

// The game uses the clock, the fruits' parent and the line without checking them, so all three
// must be set here.
void Scene(Node root) {
    kit::AddMusic(root, "music/puzzle");
    auto& game = root.Add<Game>();
    game.clock = root.Add<kit::Countdown>();
    kit::AsGround(kit::WorldBackdrop(root, "stall").node(), 0);
    game.maps = root.Child("Maps");
    auto& line = kit::InOwnColors(root.Child("Line")).Add<LineRenderer>();
    line.SetWidth(0.08f);
    line.SetTint(palette::kNight);
    line.sortingOrder = 10;
    game.line = line.node().Add<kit::DotLine>();
}

const RegisterScene kScene("lts_lianliankan", Scene);

}  // namespace

// Read anew each frame, so that a step of the disparity also moves the fruits already on the
// board.
void Fruit_lts_001::OnFrame() {
    picture->offset = value.trained ? QZController::changeDisPix : StereopsisCheck::OFFSET_BG;
}

void Game::OnStarted() {
    kit::BeginStereopsis({}, stereo_type::kOnGround);
    SteroController::SetOrthographicSize(kViewSize);
    // A 4:3 screen (1.33) or a 16:10 one (1.6) gets the smaller board, a 16:9 one (1.78) the full
    // size.
    const bool tablet = Screen::aspect() >= 1.3f && Screen::aspect() <= 1.7f;
    maps.SetScale(tablet ? 0.85f : 1).At(tablet ? Vec2{-4.17f, 2.88f} : Vec2{-5.15f, 3.3f});
    clock->onEnd.Add([this] { End(false); });
    clock->Run(kSeconds);
    Xiayiguan();
}

void Game::Xiayiguan() {
    // End() sets this flag and stops the clock; both are undone here. The clock is not run afresh,
    // so the next board goes on with the seconds left.
    isOver_ = false;
    clock->SetEnabled(true);
    board.Deal(std::size(kFruits), Random());
    for (Int2 cell : board.cells()) MakeFruit(cell);
    CheckMap();
}

void Game::MakeFruit(Int2 cell) const {
    const Node root = maps.Child("Fruit").At(kCells.PositionOf(cell));
    AddBoxCollider3D(root, {1.3f, 0.98f, 0.2f});
    auto& fruit = root.Add<Fruit_lts_001>();
    fruit.cell = cell;
    fruit.value = board[cell];
    const SteroLayer layer = fruit.value.trained ? SteroLayer::Default : SteroLayer::Far;
    const Node picture = AddSprite(root.Child("Picture"), kFruits[fruit.value.picture]).node();
    fruit.picture = kit::ForEyes(picture, SteroSide::Both, layer);
    fruit.mark = AddSprite(root.Child("Mark").Hide(), "mark", 1).node();
    kit::ForEyes(fruit.mark, SteroSide::Both, layer);
}

void Game::OnFrame() {
    sincePick_ += Time::delta();
    // A held pointer counts, not just a new press, so without the wait one tap would pick again in
    // the next frame and set the fruit against itself.
    if (isOver_ || !Input().PointerHeld() || sincePick_ < kPickSeconds) return;
    sincePick_ = 0;
    IsSelect();
}

void Game::IsSelect() {
    const auto hit = Physics3D::Raycast(SteroController::CurrentCamera->ScreenRay(Input().pointer()));
    auto* fruit = hit ? hit->node.TryGet<Fruit_lts_001>() : nullptr;
    if (!fruit) return;
    kit::PlayEffect("sfx/select");
    if (!selected_) {
        selected_ = fruit;
        fruit->mark.Show();
        return;
    }
    // Emptied before the judgement, so that after a wrong pair, too, the next pick starts a new
    // one.
    const Ref<Fruit_lts_001> first = std::exchange(selected_, {});
    first->mark.Hide();
    // Both picture and depth must agree: two bananas at different depths are wrong, and so is the
    // same fruit picked twice.
    if (first.get() != fruit && first->value == fruit->value) {
        Start(RemovePair(first, fruit));
        steps_.Right();
    } else {
        kit::ShowVerdict(fruit->node(), false);
        steps_.Wrong();
    }
}

Routine Game::RemovePair(Ref<Fruit_lts_001> first, Ref<Fruit_lts_001> second) {
    score_.Add(kPoints);
    kit::ShowVerdict(second->node(), true);
    const std::array pair{first, second};
    std::vector<Vec3> ends;
    for (const auto& fruit : pair) {
        // Without its collider a fruit can't be picked again while it waits to vanish. The others
        // stay open to picks.
        fruit->node().Get<Collider3D>().SetEnabled(false);
        ends.push_back(fruit->node().position());
    }
    line->Join(std::move(ends));
    co_await Seconds(kVanishSeconds);
    line->Clear();
    for (const auto& fruit : pair) {
        // The deadlock test reads the board and not the nodes, so the cells must be emptied before
        // CheckMap().
        board[fruit->cell] = {};
        fruit->node().Destroy();
    }
    CheckMap();
}

void Game::CheckMap() {
    if (board.IsDeadlocked()) End(board.cells().empty());
}

void Game::End(bool won) {
    // The first ending counts. A later one, such as the removal of a pair finishing after the time
    // ran out, does nothing.
    if (std::exchange(isOver_, true)) return;
    clock->SetEnabled(false);
    if (won) return FrameActions::OpenLevelCompletePanel([this] { Xiayiguan(); }, "下一关", "你真棒", true);
    // The time ran out, or no pair could be linked any more, with fruits left on the board.
    FrameActions::OpenGameoverPanel(Outcome::Lost);
}

}  // namespace orvanta::fruit_link
