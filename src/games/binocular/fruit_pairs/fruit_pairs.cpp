/*
 * Deals 24 numbered fruits to each eye and compares each pick with the one before it. A match
 * scores, shows a line between the two for a moment and removes them; every 24th shows the trophy
 * and deals again. Right and wrong answers also go to AlphaManager.
 */
#include "fruit_pairs.h"

#include <numeric>

#include "engine/physics/physics_2d.h"
#include "engine/platform/screen.h"
#include "games/kit/countdown.h"
#include "games/kit/feedback.h"

namespace orvanta::tss_006 {
namespace {

constexpr int kGameSeconds = 180;
constexpr float kMatchSeconds = 0.3f, kWinSeconds = 2;
constexpr float kFruitScale = 0.9f, kLineThickness = 0.02f;
const Vec3 kBelowSlot{0, -0.5f, 0};
/// Half the width of the view that the rig gives a 16:9 screen: the two trays and the stall's sides.
constexpr float kHalfViewWidth = 8.9f;

}  // namespace

// The view's half height follows from the half width: on a 4:3 screen 8.9 / 1.33 gives about 6.7.
void Controller_tss_006::OnStarted() {
    BeginSimultaneous();
    // A narrower screen sees as much of the stall's width, and more above and below, so that the trays keep clear
    // of the awning and of the stall's sides.
    SteroController::SetOrthographicSize(
        std::max(SteroController::OrthographicSize, kHalfViewWidth / Screen::aspect()));
    kit::RunGameClock(node(), kGameSeconds);
    InitGame();
}

void Controller_tss_006::InitGame() {
    Deal(redpoint, SteroSide::Right);
    Deal(bluepoint, SteroSide::Left);
    lastPick_ = {};
}

void Controller_tss_006::Deal(Node slots, SteroSide side) {
    // Both sides get the numbers 1 to 24 once each in separate orders, so every fruit has exactly
    // one partner.
    std::array<int, kFruitCount> numbers;
    std::iota(numbers.begin(), numbers.end(), 1);
    Random().Shuffle(numbers);
    for (int slot = 0; slot < kFruitCount; ++slot) {
        // The builder captures the loop's variables by reference, so it must not be used after
        // this pass.
        const Template dealt("Fruit", [&](Node node) { fruit(node, numbers[slot], side); });
        Node::Instantiate(dealt, board)
            .SetScale(Vec2{kFruitScale})
            .SetPosition(slots.ChildAt(slot).position() + kBelowSlot);
    }
}

void Controller_tss_006::OnFrame() {
    if (!Input().PointerDown()) return;
    const Node hit = Physics2D::NodeAt(SteroController::CurrentCamera->ScreenToPlane(Input().pointer()));
    if (!hit) return;
    // While a match is on show, a pick only moves the frame. Otherwise the two fruits about to
    // vanish could be judged again.
    if (!showsMatch_) ClickMessage(hit.Get<Fruit>());
    ShowAndHideBox(hit.Get<Fruit>());
}

void Controller_tss_006::ClickMessage(Fruit& picked) {
    kit::PlayEffect("sfx/select");
    // A wrong pick stays as the one to compare with: after left 1 and right 2, a pick of left 2
    // matches.
    const Ref<Fruit> before = std::exchange(lastPick_, &picked);
    if (!before) return;
    if (before->Id != picked.Id || before->side == picked.side) {
        kit::Wag(picked.node());
        AlphaManager::Down();
        return;
    }
    lastPick_ = {};
    kit::ShowVerdict(picked.node(), true);
    ScoreAdd(1);
    AlphaManager::Up();
    Start(RemovePair(picked.node(), before->node()));
    // One point a pair makes this true at 24, 48 and so on, when the trays are empty.
    if (score() % kFruitCount == 0) Start(WinCallBack());
}

void Controller_tss_006::ShowAndHideBox(Fruit& picked) {
    if (curr_) curr_->kuang.Hide();
    curr_ = &picked;
    picked.kuang.Show();
}

Node Controller_tss_006::SetLine(Node first, Node second) const {
    const Vec2 span = first.position() - second.position();
    const Node drawn = Node::Instantiate(line, node());
    drawn.SetPosition(Lerp(first.position(), second.position(), 0.5f)).SetAngle(AngleOf(span));
    drawn.Get<SpriteRenderer>().size = {glm::length(span), kLineThickness};
    return drawn;
}

Routine Controller_tss_006::RemovePair(Node first, Node second) {
    showsMatch_ = true;
    const Node drawn = SetLine(first, second);
    co_await Seconds(kMatchSeconds);
    drawn.Destroy();
    first.Hide().Destroy();
    second.Hide().Destroy();
    showsMatch_ = false;
}

Routine Controller_tss_006::WinCallBack() {
    kit::PlayEffect("sfx/win");
    winImg.Show();
    // Outlasts the 0.3 seconds of RemovePair(), so the last pair is gone before the new deal.
    co_await Seconds(kWinSeconds);
    winImg.Hide();
    InitGame();
}

}  // namespace orvanta::tss_006
