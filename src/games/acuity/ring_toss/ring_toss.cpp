/*
 * Runs the ring toss: a pressed stick calls Answer, which judges it, locks further answers for two
 * seconds and, if right, scores and throws a copy of the ring. A right answer also brings the next
 * question when the lock ends; a wrong one leaves the question standing.
 */
#include "ring_toss.h"

#include "engine/ui/screen_space.h"
#include "games/kit/feedback.h"

namespace orvanta::ring_toss {
namespace {

constexpr int kSeconds = 300, kPointsPerAnswer = 10, kWinningScore = 100;
constexpr float kLockSeconds = 2, kRingSeconds = 2;
/// The share of the remaining way that a ring covers in a second.
constexpr float kRingSpeed = 5;
/// In canvas units: how far above the stick's middle a ring aims, and how near it comes before it drops.
constexpr float kAimAbove = 9, kArrival = 1.8f;

}  // namespace

void RingToss::OnStarted() {
    Begin(kSeconds);
    RefreshGame();
}

void RingToss::OnFrame() {
    if (isOver()) return;
    // The row is symmetric about 0, so the last stick's x bounds the ring on both sides.
    const float reach = sticks.back().anchoredPosition().x;
    const float x = ScreenToLocal(moveRing.parent(), Input().pointer()).x;
    moveRing.At(std::clamp(x, -reach, reach), moveRing.anchoredPosition().y);
}

void RingToss::RefreshGame() {
    question_ = Question::Draw(level, Random());
    for (int i = 0; i < kSticks; ++i) sticks[i].ChildAt(0).Get<Text>().text = std::to_string(question_.numbers[i]);
    questionText->text =
        fmt::format("{} {} {} = ?", question_.num1, question_.isDifference ? "−" : "+", question_.num2);
    kit::Pulse(questionText->node());
}

void RingToss::Answer(int stick) {
    if (locked_ || isOver()) return;
    const bool right = question_.numbers[stick] == question_.result();
    kit::ShowVerdict(sticks[stick].ChildAt(0), right);
    Start(LockAnswers(right));
    if (!right) return kit::Wag(sticks[stick]);

    AddScore(kPointsPerAnswer);
    Start(Throw(sticks[stick]));
    // Equality is enough because the score grows in tens and reaches exactly 100 with the tenth
    // right answer; other points per answer could step over it.
    if (score() == kWinningScore) End(Outcome::Won, "sfx/win");
}

Routine RingToss::LockAnswers(bool thenRefresh) {
    locked_ = true;
    co_await Seconds(kLockSeconds);
    locked_ = false;
    if (thenRefresh) RefreshGame();
}

Routine RingToss::Throw(Node stick) {
    const Node thrown = Node::Instantiate(ring, moveRing.parent()).At(moveRing.anchoredPosition());
    // As long as the lock, so the ring goes away about when the next question comes.
    thrown.Destroy(kRingSeconds);
    const Vec2 target = stick.anchoredPosition() + Vec2{0, kAimAbove};
    while (glm::distance(thrown.anchoredPosition(), target) > kArrival) {
        // Each step covers a share of what remains, so the ring slows down and needs kArrival to
        // count as there. At steps of 0.02 s it covers a tenth each time: 500 units shrink to 1.8
        // in about 1.1 s, leaving time for the drop.
        thrown.At(Lerp(thrown.anchoredPosition(), target, Time::delta() * kRingSpeed));
        co_await NextFrame();
        // The ring may have been destroyed during the wait.
        if (!thrown) co_return;
    }
    Tween(thrown).Move(stick.ChildAt(1).position(), 0.25f).With(Ease::OutBounce);
}

}  // namespace orvanta::ring_toss
