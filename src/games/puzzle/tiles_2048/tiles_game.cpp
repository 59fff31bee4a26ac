/*
 * Turns drags into moves of the rules and shows them on a board of tiles, with the score, the
 * record and the result window around it. A drag changes only the core; OnFrame then sees IsChange
 * and ShowMove plays the slides and joins, spawns a tile and checks for the end. The tiles' nodes
 * are kept in an array that must mirror the core's map after each move. The board reaches its
 * labels and the result window through the single UIManager_2048 instance, which has to exist
 * before the board starts.
 */
#include "tiles_game.h"

#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"
#include "games/kit/end_menu.h"

namespace orvanta::tiles_2048 {
namespace {

constexpr float kFirstTilesDelay = 0.4f;
constexpr float kGrowSeconds = 0.3f, kJoinSeconds = 0.4f, kJoinScale = 1.3f;
/// Canvas units a second.
constexpr float kSlideSpeed = 1000;
// Each frame takes off only a part of what is left, so the fade never quite gets to zero and needs
// a limit to end.
constexpr float kFadeDone = 0.01f;

}  // namespace

Asset<Sprite> GetImage(int number) { return Asset<Sprite>(fmt::format("tile_{}", number)); }

// The board.

void GameController_2048::OnStarted() {
    core_ = {};
    const UIManager_2048& screen = *UIManager_2048::Instance();
    screenFaderImage_ = screen.GetUIByName("Canvas", "PanelScreenFaderImage").Get<Image>();
    bgTf_ = node().Find("Background");
    txtScore_ = screen.GetUIByName("PanelMain", "TextScore").Get<Text>();
    txtRecord_ = screen.GetUIByName("PanelMain", "TextRecord").Get<Text>();

    auto& grid = bgTf_.Add<GridLayout>();
    // Four cells need five gaps: three between them and one at each side. A board 475 wide with
    // gaps of 15 gets cells of (475 - 75) / 4 = 100.
    const float side = (node().size().x - 5.f * interval) / 4;
    grid.padding = Padding::All(static_cast<float>(interval));
    grid.spacing = Vec2{static_cast<float>(interval)};
    grid.cellSize = Vec2{side};
    grid.columns = 4;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const Node cell = bgTf_.Child(fmt::format("{}{}", r, c)).Size(Vec2{side});
            cell.Add<Image>(GetImage(0)).raycastTarget = false;
            bgTfArray_[r][c] = cell;
        }
    // Laid out at once, because tiles take their positions from the cells.
    RebuildLayout(bgTf_);
    txtRecord_->text = std::to_string(kit::Play::Best(kTopScoreKey));
    After(kFirstTilesDelay, [this] { InitNewNumber(); });
}

// The label itself stores the record during play; text that is not a number counts as 0.
int GameController_2048::ShownRecord() const { return ParseInt(txtRecord_->text).value_or(0); }

void GameController_2048::InitNewNumber() {
    // Counted anew first, since Restart has cleared the map before it comes here.
    core_.CalculateEmpty();
    SpawnOne();
    SpawnOne();
}

void GameController_2048::SpawnOne() {
    std::optional<int> number;
    std::optional<Location_2048> loc;
    core_.GenerateNumber(Random(), number, loc);
    // A full board gives no cell, and then nothing is spawned.
    if (!loc) return;
    const Node cell = CellAt(*loc);
    const Node tile = node().Child("NumSprite").Size(cell.size());
    tile.Add<Image>(GetImage(*number)).raycastTarget = false;
    tile.SetPosition(cell.position()).SetScale(0);
    // Unscaled, so that the tile that fills the board still grows while the game-over panel holds the time.
    Tween(tile).Scale(1, kGrowSeconds).With(Ease::OutExpo).Unscaled();
    spriteArray_[loc->RIndex][loc->CIndex] = tile;
}

void GameController_2048::OnPress(Vec2 screen) {
    beginPointer_ = screen;
    isDown_ = true;
}

void GameController_2048::OnDrag(Vec2 screen) {
    if (!isDown_) return;
    const Vec2 d = screen - beginPointer_;
    std::optional<MoveDirection_2048> dir;
    // The longer side decides, and only when it is strictly longer and beyond 50: (60, 20) is
    // Right, while (60, 60) is no move yet and the drag goes on.
    if (std::abs(d.x) > kSwipe && std::abs(d.x) > std::abs(d.y))
        dir = d.x > 0 ? MoveDirection_2048::Right : MoveDirection_2048::Left;
    else if (std::abs(d.x) < std::abs(d.y) && std::abs(d.y) > kSwipe)
        dir = d.y > 0 ? MoveDirection_2048::Up : MoveDirection_2048::Down;
    if (!dir) return;
    core_.Move(*dir);
    // Ends the press even if the move changed nothing, so one press gives one move at most.
    isDown_ = false;
}

void GameController_2048::OnFrame() {
    if (sceneStarting_) {
        Color color = screenFaderImage_->color;
        // Held to 1 so that a long frame cannot overshoot. At 60 frames a second the alpha shrinks
        // by 1/60 a frame and falls from 1 to 0.01 in about 4.6 s.
        const float t = std::clamp(Time::delta(), 0.f, 1.f);
        color = color + (Color{0, 0, 0, 0} - color) * t;
        screenFaderImage_->color = color;
        if (color.a <= kFadeDone) {
            screenFaderImage_->color = Color{0, 0, 0, 0};
            screenFaderImage_->node().Hide();
            sceneStarting_ = false;
        }
    }
    if (core_.IsChange) ShowMove();
}

void GameController_2048::ShowMove() {
    kit::PlayEffect("move");
    if (!core_.MergeLocationList().empty()) kit::PlayEffect("merge");
    // The order of the list matters: for 2 2 2 0 to the right, the tile at column 2 leaves before
    // the one at column 1 takes its place. Reversed, a slide would overwrite a tile not yet moved.
    for (const MoveData_2048& slide : core_.MoveDataList()) {
        const Node tile = TileAt(slide.originalLoc);
        const Node target = CellAt(slide.targetLoc);
        const float distance = glm::length(Vec2(target.position() - tile.position()));
        // The time grows with the way, so 250 units take 0.25 s.
        Tween(tile).Move(target.position(), distance / kSlideSpeed).With(Ease::OutQuart);
        spriteArray_[slide.targetLoc.RIndex][slide.targetLoc.CIndex] = tile;
        spriteArray_[slide.originalLoc.RIndex][slide.originalLoc.CIndex] = {};
    }
    // Brings the tiles in line with the map, including changes that no slide lists. For 2 2 2 2 to
    // the left, the tiles at columns 0 and 1 turn into 4s and the other two are destroyed.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            Node& tile = spriteArray_[r][c];
            const int value = core_.map()[r][c];
            if (value != 0 && tile) tile.Get<Image>().sprite = GetImage(value);
            if (value == 0 && tile) {
                tile.Destroy();
                tile = {};
            }
        }
    txtScore_->text = std::to_string(core_.Score);
    UIManager_2048::Instance()->play().SetScore(core_.Score);
    if (ShownRecord() < core_.Score) txtRecord_->text = txtScore_->text;
    for (const Location_2048& cell : core_.MergeLocationList())
        if (const Node tile = TileAt(cell)) {
            tile.SetScale(kJoinScale);
            Tween(tile).Scale(1, kJoinSeconds).With(Ease::OutExpo).Unscaled();
        }
    // Spawned before the check for the end, because this tile may be the one that fills the board.
    SpawnOne();
    if (core_.IsOver()) UIManager_2048::Instance()->ShowResult();
    // Cleared last; otherwise the next frame would show the same move and spawn again.
    core_.IsChange = false;
}

void GameController_2048::Restart() {
    // The best is kept first: the score is about to go.
    kit::Play::KeepBest(kTopScoreKey, core_.Score);
    // The Background stays because it holds the cells, which are made only once.
    for (const Node child : node().children())
        if (child.name() != "Background") child.Destroy();
    for (auto& row : spriteArray_) row.fill({});
    txtScore_->text = "0";
    UIManager_2048::Instance()->play().SetScore(0);
    core_.Score = 0;
    core_.ClearMap();
    After(kFirstTilesDelay, [this] { InitNewNumber(); });
}

void GameController_2048::OnDestroyed() {
    // The label is unset if the board never started. Equality counts, since ShowMove has already
    // raised the label to a new best; after a restart the score of 0 leaves a higher record alone.
    if (txtRecord_ && core_.Score >= ShownRecord()) Preferences::SetInt(kTopScoreKey, core_.Score);
}

// The screen.

void UIManager_2048::OnCreated() { instance_ = this; }

void UIManager_2048::OnDestroyed() {
    // A newer screen may already have put itself here, and its pointer must survive the end of the
    // old one.
    if (instance_ == this) instance_ = nullptr;
}

void UIManager_2048::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bg->Stop(); });
}

Node UIManager_2048::GetPanel(std::string_view panelName) const {
    for (const Node panel : panelAll)
        if (panel.name() == panelName) return panel;
    return {};
}

Node UIManager_2048::GetUIByName(std::string_view panelName, std::string_view childName) const {
    const Node panel = GetPanel(panelName);
    return panel ? GetUIByName(panel, childName) : Node{};
}

// Tries the parent first, then goes down child by child, so the first match in that order wins.
// The result is an empty Node if none matches.
Node UIManager_2048::GetUIByName(Node parent, std::string_view childName) {
    if (const Node found = parent.Find(childName)) return found;
    for (const Node child : parent.children())
        if (const Node found = GetUIByName(child, childName)) return found;
    return {};
}

void UIManager_2048::ShowResult() {
    kit::PlayEffect("sfx/win");
    play_.GameOver(kit::Outcome::Ended, "游戏结束");
    if (QZController::UI) {
        floatWin.parent().At(FrameActions::MakeRoomBesideGameover().center());
        // Beside the card, whose buttons replay and leave: the window keeps only what is its own, its ranking and the
        // score saved under a nickname.
        const Node panel = floatWin.Find("Panel");
        panel.Find("RestartBtn").Hide();
        panel.Find("QuitBtn").Hide();
        const Node rank = panel.Find("RankBtn");
        // With its two neighbours hidden, the rank button moves to the middle and keeps its
        // height.
        rank.At(0, rank.anchoredPosition().y);
    }
    floatWin.Show();
}

void UIManager_2048::Restart() {
    floatWin.Hide();
    play_.Replay();
    kit::PlayEffect("sfx/click");
    // The board's own restart stores the best before it clears the score.
    gameController->Restart();
}

void UIManager_2048::BackEvt() {
    kit::PlayEffect("sfx/click");
    play_.Leave();
}

void UIManager_2048::RankEvt() { kit::PlayEffect("sfx/click"); }

}  // namespace orvanta::tiles_2048
