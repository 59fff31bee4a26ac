/*
 * Runs two games in which the player tells which way an E points, by key, pad or on-screen arrow.
 * Each frame `EGame` takes at most one answer, moves the clock on and has `Judge` score the answer
 * and resize the E through the `Staircase`; `OnAnswer` then lets the game at hand move, turn or
 * recolour it. `SetPlaying` switches the E, its carrier and the clocks together, between rounds
 * and at the end.
 */
#include "e_game.h"

#include "core/gamepad/joystick_watcher.h"
#include "engine/ui/screen_space.h"
#include "games/kit/feedback.h"

namespace orvanta::tumbling_e {
namespace {

using kit::Direction;

constexpr int kLastLevel = 15, kPointsRight = 5, kPointsWrong = -1;
constexpr float kLaterRoundSeconds = 120, kWanderSpeed = 150;
constexpr int kJumpAttempts = 20;
/// How far `kit::Pulse` swells what it moves.
constexpr float kPulseScale = 1.2f;
// Black stands twice, which gives it two of the six places in the draw.
constexpr Color kColors[] = {colors::kBlack, colors::kBlack, colors::kGreen,
                             colors::kBlue,  colors::kRed,   Color::Bytes(255, 235, 4)};

struct Control {
    Direction direction;
    Key key, letter;
    // A reference, so that each frame reads the pad's present state; a copy would keep the value
    // from when the table was built.
    const bool& padPulse;
};

/// Of several answers in one frame, the first of these counts.
const Control kControls[] = {{Direction::Up, Key::Up, Key::W, JoystickWatcher::isUp},
                             {Direction::Down, Key::Down, Key::S, JoystickWatcher::isDown},
                             {Direction::Left, Key::Left, Key::A, JoystickWatcher::isLeft},
                             {Direction::Right, Key::Right, Key::D, JoystickWatcher::isRight}};

}  // namespace

// The shrink looks at the count before this step: the third right answer in a row finds 3 there.
// Both factors can apply in one call, as when a miss follows two right answers: 1 * 1.2 * 0.8 =
// 0.96. The limits come after both, so a scale already at its largest still ends at 0.96 of it.
void Staircase::Step(int three) {
    if (three == 1) scale_ *= 1.2f;
    if (three_ % 3 == 0) scale_ *= 0.8f;
    scale_ = std::clamp(scale_, smallest_, largest_);
    three_ = three;
}

void EGame::OnStarted() {
    kit::BeginTraining(canvas);
    score_.Show();
    SetPlaying(true);
}

void EGame::OnFrame() {
    // Taken even while no round is running, so that a press made between rounds is dropped instead
    // of answering the next E.
    const auto answer = TakeAnswer();
    if (!playing_) return;
    if (gameTimer_ < 0) return GameOver(timeUp_);
    gameTimer_ -= Time::delta();
    FrameActions::SetTimeText(TimeText(gameTimer_));
    if (answer) Judge(*answer);
}

std::optional<Direction> EGame::TakeAnswer() {
    // Emptied as it is read, so one press on the screen gives one answer.
    const auto pressed = std::exchange(pressed_, std::nullopt);
    for (const auto& [direction, key, letter, padPulse] : kControls)
        if (pressed == direction || Input().KeyDown(key) || Input().KeyDown(letter) || padPulse) return direction;
    return std::nullopt;
}

void EGame::Judge(Direction answer) {
    // Settled before `OnAnswer`, which may turn the E and so change `arrow_`.
    const bool right = answer == arrow_;
    score_.Add(right ? kPointsRight : kPointsWrong);
    kit::ShowVerdict(carrier.Find("Verdict"), right);
    right ? staircase_.Right() : staircase_.Wrong();
    e.SetScale(staircase_.scale());
    OnAnswer(answer, right);
}

void EGame::RotateE() {
    arrow_ = Random().Pick(kit::kDirections);
    e.SetAngle(kit::AngleOf(arrow_));
}

void EGame::SetPlaying(bool playing) {
    playing_ = playing;
    e.SetActive(playing);
    carrier.SetActive(playing);
    QZController::UI->EnableTimeText = playing;
    playing ? QZController::StartTime() : QZController::StopTime();
}

void EGame::OnClickBtnNext() {
    // The level counts up first: leaving level 15 makes it 16, and the game is won.
    if (++level_ > kLastLevel) return GameOver(Outcome::Won);
    gameTimer_ = kLaterRoundSeconds;
    SetPlaying(true);
}

void EGame::GameOver(Outcome outcome) {
    SetPlaying(false);
    FrameActions::OpenGameoverPanel(outcome);
}

void WanderingE::OnStarted() {
    EGame::OnStarted();
    RDColor();
}

void WanderingE::OnFrame() {
    EGame::OnFrame();
    if (!waypoint_) waypoint_ = Vec2{Random().Range(-800.f, 800.f), Random().Range(-450.f, 450.f)};
    const Vec2 place = MoveTowards(e.anchoredPosition(), *waypoint_, kWanderSpeed * Time::delta());
    e.At(place);
    carrier.At(place);
    // `MoveTowards` stops exactly on its goal once that is within one step, so the comparison
    // needs no tolerance. The next frame draws a new waypoint.
    if (place != *waypoint_) return;
    waypoint_.reset();
    RDColor();
}

void WanderingE::OnAnswer(Direction, bool) {
    // The carrier is the E's sibling and does not take on its scale, so it is resized alongside.
    carrier.SetScale(staircase_.scale());
    RDColor();
}

void WanderingE::RDColor() {
    e.Get<Image>().color = Random().Pick(kColors);
    RotateE();
}

void JumpingE::OnStarted() {
    EGame::OnStarted();
    RotateE();
}

void JumpingE::OnAnswer(Direction answer, bool right) {
    Jump();
    if (right || answer == Direction::Right) RotateE();
    // A miss returns before the countdown, so only right answers bring the end of the level
    // nearer.
    if (!right || --surenum_ > 0) return;
    SetPlaying(false);
    kit::PlayEffect("sfx/level_up");
    nextLevel->text = Tr("第{0}关", level_ + 1);
    levelScreen.Show();
}

void JumpingE::OnClickBtnNext() {
    levelScreen.Hide();
    EGame::OnClickBtnNext();
    // Read after the base method has raised `level_`: level 2 asks for 7 right answers, level 15
    // for 20.
    surenum_ = level_ + 5;
    RotateE();
    Jump();
    staircase_.NewLevel();
    e.SetScale(staircase_.scale());
}

void JumpingE::Jump() {
    // Where the rabbit's card lies over no arrow; a few tries find such a place.
    for (int attempt = 0; attempt < kJumpAttempts; ++attempt) {
        // The carrier moves within the loop because `CoversAnArrow` measures it where it stands.
        // If all 20 tries fail, the last place is kept.
        e.At(Vec2{Random().Range(-800.f, 700.f), Random().Range(-300.f, 400.f)});
        carrier.At(e.anchoredPosition());
        if (!CoversAnArrow()) break;
    }
    kit::Pulse(carrier);
}

bool JumpingE::CoversAnArrow() const {
    // Also when it swells as it lands.
    const Rect card = ScreenRect(carrier.Find("Picture"));
    // A card of 220 x 293 is tested as 264 x 351.6 about the same centre.
    const Rect swollen = Rect::Around(card.center(), card.size * kPulseScale);
    return std::ranges::any_of(kit::kDirections, [this, &swollen](kit::Direction direction) {
        // The arrows are found by the names that the layout gives their buttons, so the two must
        // match.
        return ScreenRect(canvas->node().Find(kit::NameOf(direction))).Overlaps(swollen);
    });
}

}  // namespace orvanta::tumbling_e
