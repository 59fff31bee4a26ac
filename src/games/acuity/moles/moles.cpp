/*
 * Builds a board of twelve holes and runs the game on it. The mole of each hole lives in an
 * endless routine of its own: it waits, draws its kind, comes up and goes down again. The first
 * one up starts the manager's clock. A press clears the mole's touch flag, which the routine reads
 * as a hit, and passes the kind on to the manager, which counts it. When the time runs out the
 * manager fills in the result panel and opens the frame's game-over panel.
 */
#include "moles.h"

#include "engine/ui/screen_space.h"
#include "games/kit/feedback.h"
#include "games/kit/gratings.h"
#include "treatment/scene_manager.h"

namespace orvanta::moles {
namespace {

using namespace widgets;

constexpr int kColumns = 4, kRows = 3, kGoodPercent = 30, kPointsPerMole = 100;
constexpr float kUpSeconds = 2.2f, kMoveSeconds = 0.25f, kDizzySeconds = 0.45f, kStrikeAngle = 55;
// No height at all, so a mole in its hole can't be seen.
const Vec3 kInHole{0.7f, 0, 1};

void Hole(Node hole, Mole_Manager& manager) {
    Picture(hole, "Ground", "hole", {0, 0, 340, 140});
    const Node mole = Picture(hole, "Mole", "mole_bad", {0, -26, 200, 220}).node();
    // With the pivot at the bottom the mole's foot stays in place while its height grows from 0.
    mole.SetPivot(anchor::kBottom).SetScale(kInHole).Get<Image>().raycastTarget = true;
    Picture(mole, "Dizzy", "emoji/dizzy", {0, 110, 110, 110}).node().Hide();
    auto& touch = mole.Add<Mole_Touch>();
    touch.manager = manager;
    mole.Add<PointerEvents>().onDown.Add([&touch](const PointerEvent&) { touch.Touch(); });
}

/// Below the frame's game-over panel: the moles of each kind that were hit, and the points that they make.
void ResultPanel(Node canvas, Mole_Manager& manager) {
    manager.resultPanel = Card(canvas, "ResultPanel", {-20, -410, 860, 130}).node().Hide();
    const auto tally = [&manager](const char* picture, float x) -> Text& {
        Picture(manager.resultPanel, "Picture", picture, {x - 80, 4, 100, 110});
        return Label(manager.resultPanel, "Count", "", {x + 60, 0, 150, 100}, {.size = 64, .align = Align::Left});
    };
    manager.Final_BedCount = tally("mole_bad", -300);
    manager.Final_GoodCount = tally("mole_good", -40);
    manager.Final_Score = tally("ui/gold_star", 220);
}

void Scene(Node root) {
    Camera& camera = kit::AddOwnCamera(root, "music/farm");
    auto& gratings = kit::Gratings::Add(root, camera);
    const Node canvas = kit::OwnCanvas(root, camera);
    gratings.AddCaption(canvas);
    auto& manager = root.Add<Mole_Manager>();
    // Columns are 420 apart and the middle row is shifted by 120: its holes lie at x = -570, -150,
    // 270 and 690, those of the other rows at -690, -270, 150 and 570.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            Hole(canvas.Child("Hole").At(-690 + column * 420.f + row % 2 * 120, 210 - row * 290.f), manager);

    manager.hammer = canvas.Child("Hand");
    // Has to be the hand's first child, as MoveHammer turns ChildAt(0). The hand itself follows
    // the pointer.
    Picture(manager.hammer, "Hammer", "emoji/hammer", {150, -70, 200, 200}).node().SetPivot(anchor::kBottomRight);
    manager.redScreen = canvas.Child("RedScreen").Stretch();
    // Covers the whole canvas, so it must not be a raycast target, or it would take the presses
    // meant for the moles.
    manager.redScreen.Add<Image>(Asset<Sprite>(), colors::kRed.WithAlpha(0)).raycastTarget = false;
    ResultPanel(canvas, manager);
}

const RegisterScene kScene("sjcj_moles", Scene);

}  // namespace

void Mole_Manager::OnStarted() {
    kit::BeginStimulation();
    FrameActions::SetTimeText(ToText(limitTime_));
    kit::PlayEffect("sfx/start");
    // The frame's help stops the time; the hammer would hang over it.
    QZController::UI->ShowTipPanelAction.Add(*this, [this](bool open) { hammer.SetActive(!open); });
}

void Mole_Manager::OnFrame() {
    // Comes before the check, so the hammer follows the pointer even while the clock waits for the
    // first mole.
    MoveHammer();
    if (!play_ || end_) return;
    limitTime_ -= Time::delta();
    FrameActions::SetTimeText(limitTime_ > 0 ? ToText(static_cast<int>(limitTime_)) : "00:00");
    if (limitTime_ <= 0) Game_End();
}

void Mole_Manager::MoveHammer() {
    hammer.At(ScreenToLocal(hammer.parent(), Input().pointer()));
    hammer.ChildAt(0).SetAngle(Input().PointerHeld() ? kStrikeAngle : 0);
}

void Mole_Manager::GO() {
    play_ = true;
    kit::PlayEffect("sfx/coin");
}

void Mole_Manager::CatchCount_Up(bool bad) {
    ++(bad ? bedCount_ : goodCount_);
    // Stops at 0 for the frame's score alone; the counts keep the true difference, which the
    // result panel may show as a negative number.
    FrameActions::SetScoreText(std::max(0, bedCount_ - goodCount_));
    // The clock already runs here, since a mole starts it before it can be hit; what GO adds is
    // the coin's sound. The return skips the red flash.
    if (bad) return GO();
    kit::PlayEffect("sfx/wrong");
    // Ends a flash that still runs, so that two of them don't pull at the same alpha.
    Tween::KillAll(redScreen);
    Tween(redScreen).Fade(0.45f, 0.1f).Fade(0, 0.9f);
}

void Mole_Manager::Game_End() {
    end_ = true;
    Final_BedCount->text = ToText(bedCount_);
    Final_GoodCount->text = ToText(goodCount_);
    // 3 bad and 2 good moles make 100; 1 bad and 2 good make -100.
    Final_Score->text = ToText((bedCount_ - goodCount_) * kPointsPerMole);
    resultPanel.Show();
    FrameActions::OpenGameoverPanel(Outcome::Ended);
}

Routine Mole_Touch::Live() {
    while (true) {
        co_await Seconds(Random().Range(1.f, 30.f));
        // About 70 of 100 draws give a bad mole.
        bad_ = Random().Range(0, 100) >= kGoodPercent;
        node().Get<Image>().sprite = bad_ ? "mole_bad" : "mole_good";
        co_await Tween(node()).Scale(1, kMoveSeconds).With(Ease::OutBack);
        // Opened after the rise has ended, so a mole on its way up can't be hit.
        Open();
        // Ends early when Touch clears the flag between two frames.
        for (float up = 0; up < kUpSeconds && touchPossible_; up += Time::delta()) co_await NextFrame();
        // A flag that is already false means a hit. The exchange also closes a mole that was
        // spared, so that it can't be hit on its way down.
        const bool hit = !std::exchange(touchPossible_, false);
        if (hit) co_await Seconds(kDizzySeconds);
        co_await Tween(node()).Scale(kInHole, kMoveSeconds);
        // Hidden when the mole is down, so the stars stay with it while it sinks.
        node().Find("Dizzy").Hide();
    }
}

void Mole_Touch::Open() {
    touchPossible_ = true;
    kit::PlayEffect("sfx/hop");
    if (!manager->playing()) manager->GO();
}

void Mole_Touch::Touch() {
    // Lets the first press through and drops the rest until the next Open, so one appearance
    // counts once at most.
    if (!std::exchange(touchPossible_, false)) return;
    node().SetScale(Vec2{1.1f, 0.75f}).Find("Dizzy").Show();
    kit::PlayEffect("sfx/hit");
    kit::ShowPoints(node(), bad_ ? "+1" : "-1");
    manager->CatchCount_Up(bad_);
}

}  // namespace orvanta::moles
