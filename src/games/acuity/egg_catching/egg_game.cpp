/*
 * Keeps one egg in play at a time: a routine picks a hen, drops the egg and waits until it is
 * caught or broken. The outcome either starts that routine again or stops the stream at a full
 * basket, a completed round or the last broken egg. After the first two a button resumes it, so
 * each path must start the routine just once.
 */
#include "egg_game.h"

#include "core/gaze/eye_tracer.h"
#include "engine/ui/screen_space.h"
#include "games/kit/feedback.h"

namespace orvanta::egg_catching {
namespace {

constexpr int kEggsPerRound = 15, kBrokenLimit = 5;
constexpr float kLeftmostBasket = 450, kGroundHeight = 130;
constexpr float kGravity = 9.81f, kGravityScale = 15, kGravityScalePerRound = 5;

/// The ring would hide the egg, but shows the gaze where a button waits.
void ShowGazeRing(bool show) {
    if (QZEyeTracer::IsUseEyeTracering) QZEyeTracer::IsShowRing = show;
}

}  // namespace

void EggGame::OnStarted() {
    QZController::StartTime();
    QZController::SwitchToOld();
    QZController::InitUI();
    score_.Show();
    FrameActions::SetGuanKaText("1");
    SetBasketEggs(0);
    Start(LayEgg());
}

void EggGame::OnFrame() {
    const float pointerX = QZEyeTracer::IsUseEyeTracering ? QZEyeTracer::tracerX : Input().pointer().x;
    // Turns the position into a distance from the yard's left edge: a local x of -300 with the
    // edge at -960 gives 660.
    const float x = ScreenToLocal(yard, {pointerX, 0}).x - yard.rect().min.x;
    basket_obj.At(std::max(x, kLeftmostBasket), basket_obj.anchoredPosition().y);
}

Routine EggGame::LayEgg() {
    ShowGazeRing(false);
    co_await Seconds(1);
    const Node hen = Random().Pick(chicken_objs);
    kit::PlayEffect("cluck");
    // Eight passes of 0.125 seconds fill the second of waiting below, and an even number brings
    // the hen back to its own shape.
    Tween(hen).Scale(Vec3{1.15f, 0.82f, 1}, 0.125f).Loops(8, Tween::Loop::Yoyo);
    co_await Seconds(1);

    const Node egg = Node::Instantiate(egg_prefab, yard).At(hen.anchoredPosition());
    const bool caught = co_await Fall(egg);
    egg.Destroy();
    if (caught)
        AddScore();
    else
        ReduceScore(egg.anchoredPosition());
}

Task<bool> EggGame::Fall(Node egg) {
    // Each round adds 5 to the scale: with GameNumber at 2 it is 15 + 10 = 25, and gravity is
    // 245.25.
    const float gravity = kGravity * (kGravityScale + kGravityScalePerRound * GameNumber);
    for (float speed = 0; egg.anchoredPosition().y > kGroundHeight;) {
        // Fixed steps make the fall independent of the frame rate.
        co_await NextFixedStep();
        speed += gravity * Time::kFixedStep;
        egg.At(egg.anchoredPosition() - Vec2{0, speed * Time::kFixedStep});
        // Tested after the move and before the loop looks at the height, so an egg that meets the
        // basket in its last step is caught.
        if (ScreenRect(egg).Overlaps(ScreenRect(basket_obj))) co_return true;
    }
    co_return false;
}

void EggGame::AddScore() {
    kit::PlayEffect("sfx/coin");
    kit::ShowPoints(basket_obj, "+1");
    score_.Add(1);
    // CatchNumber runs on through the rounds, so they are complete at 15, 30 and so on.
    const bool roundComplete = ++CatchNumber % kEggsPerRound == 0;
    SetBasketEggs(roundComplete ? 0 : BasketEggNumber + 1);
    if (roundComplete) {
        kit::PlayEffect("sfx/level_up");
        GameSuccessPanel.Show();
        ShowGazeRing(true);
    } else if (BasketEggNumber == kBasketHolds) {
        FullEggTipsPanel.Show();
        // Runs until ClearBasket kills it.
        beckoning_ = Tween(bigBasket).Rotate({0, 0, 6}, 0.2f).Loops(Tween::kForever, Tween::Loop::Yoyo);
        ShowGazeRing(true);
    } else {
        Start(LayEgg());
    }
}

void EggGame::ReduceScore(Vec2 at) {
    kit::PlayEffect("sfx/splash");
    Node::Instantiate(brokenEggAnimatePrefab, yard).At(at).Destroy(1.5f);
    score_.Add(-1);
    // The fifth broken egg makes this false, and no further egg is laid. NextGame does not reset
    // the number.
    if (++BrokenNumber < kBrokenLimit) {
        Start(LayEgg());
        return;
    }
    FrameActions::OpenGameoverPanel(Outcome::Lost);
    ShowGazeRing(true);
}

void EggGame::DelayClearBasket() {
    // The basket counts as full until the routine is nearly done, so the count alone would not
    // stop a second tap from starting it again.
    if (BasketEggNumber == kBasketHolds && !clearing_.running()) clearing_ = Start(ClearBasket());
}

Routine EggGame::ClearBasket() {
    basket_obj.Hide();
    kit::PlayEffect("sfx/slide");
    // One second out and one back match the two seconds of waiting.
    Tween(basketAnimata.Show().SetAngle(0)).Rotate({0, 0, 65}, 1).Loops(2, Tween::Loop::Yoyo);
    co_await Seconds(2);
    basketAnimata.Hide();
    basket_obj.Show();
    FullEggTipsPanel.Hide();
    SetBasketEggs(0);
    beckoning_.Kill();
    // The endless swing can be killed at any angle, so the basket is set upright afterwards.
    bigBasket.SetAngle(0);
    Start(LayEgg());
}

void EggGame::NextGame() {
    FrameActions::SetGuanKaText(std::to_string(++GameNumber));
    GameSuccessPanel.Hide();
    Start(LayEgg());
}

void EggGame::ReplayGame() {
    GameSuccessPanel.Hide();
    // The player ends the game after a round that was completed.
    FrameActions::OpenGameoverPanel(Outcome::Won);
}

void EggGame::SetBasketEggs(int count) {
    BasketEggNumber = count;
    for (int i = 0; i < kBasketHolds; ++i) basket_egg_grounp[i].SetActive(i < count);
}

}  // namespace orvanta::egg_catching
