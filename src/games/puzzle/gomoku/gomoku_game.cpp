/*
 * Runs one game of five in a row as a state machine stepped once a frame: Ready until a start
 * button is pressed, then Black and White by turns until one of the two win states. Presses on the
 * board wait in press_ for OnFrame, which judges them after the clock. Both sides' stones go
 * through CreateChess, which moves the ring that CheckWin then reads. End acts on a win state one
 * frame after it is set, and isEnd_ then stops the turns.
 */
#include "gomoku_game.h"

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/screen_space.h"
#include "games/kit/end_menu.h"

namespace orvanta::gomoku {
namespace {

/// The camera's half height in world units: 11, or 12 on a screen narrower than 16:10.
constexpr float kWideSize = 11, kNarrowSize = 12, kNarrowRatio = 1.6f;
/// The marker grows and shrinks by this much of its scale each frame, between these two.
constexpr float kPulseStep = 0.003f, kPulseLargest = 0.7f, kPulseSmallest = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
/// The board, stones included, keeps clear of the frame's buttons at the top right.
constexpr float kFrameTop = 110, kFrameRight = 520, kStoneRadius = 0.62f;
constexpr float kFullScore = 100;

}  // namespace

void Wuziqi_Control::OnStarted() {
    play_.Begin(node(), canvas);
    if (QZController::UI) QZController::UI->EnableRankPanel = true;
    play_.onOver.Add([this] { bgSource->Stop(); });
    illustrateWin->node().Hide();
    Float.Hide();
    map_.Clear();
    BlackTime->text = GetTime(0);
    WhiteTime->text = GetTime(0);
    StartButton.Get<Button>().onClick.Add([this] { OnClickStart(); });
    StartButton1.Get<Button>().onClick.Add([this] { OnClickStart1(); });
    // The board takes a press only where nothing lies over it: not under a window, nor under the frame's panels.
    board.GetOrAdd<PointerEvents>().onDown.Add([this](const PointerEvent& event) {
        // Stored for OnFrame, which decides by turn and time scale whether it counts; a second
        // press in the same frame replaces the first.
        if (event.button == 0) press_ = event.position;
    });
    LayOut();
}

void Wuziqi_Control::LayOut() {
    const float ratio = Screen::aspect();
    Log::Info(fmt::format("当前pad屏幕分辨率 {0} , {1}-- pad适配 : {2}", Screen::width, Screen::height, ratio));
    const bool narrow = ratio < kNarrowRatio;
    const Vec2 canvasSize = canvas->node().size();
    const float unit = canvasSize.y / (2 * (narrow ? kNarrowSize : kWideSize));
    const float reach = (Board::kMiddle * Board::kPitch + kStoneRadius) * unit;
    // Where the board would reach under the frame's buttons, it moves left, as the camera would move right.
    float shift = 0;
    // On a canvas of 1920 by 1080 a unit is 1080 / 22 = 49.1, so the reach is (7 * 1.32 + 0.62) *
    // 49.1 = 484. That leaves 56 above the board, less than 110, and the shift is 960 - 520 - 484
    // = -44. The min keeps a very wide canvas from pushing the board right.
    if (canvasSize.y / 2 - reach < kFrameTop) shift = std::min(0.f, canvasSize.x / 2 - kFrameRight - reach);
    board.parent().At(shift, 0).SetScale(unit);
    if (narrow) {
        BlackUI.At(60, 300);
        WhiteUI.SetAnchors(anchor::kLeft, anchor::kLeft).SetPivot(anchor::kLeft).At(60, -240);
        tools.SetAnchors(anchor::kRight, anchor::kRight).SetPivot(anchor::kRight).At(-60, 0);
    } else {
        BlackUI.At(110, 240);
        WhiteUI.SetAnchors(anchor::kRight, anchor::kRight).SetPivot(anchor::kRight).At(-110, 240);
        tools.At(110, -200);
    }
}

Vec2 Wuziqi_Control::ScreenPointOf(Int2 cell) const { return LocalToScreen(stones, Board::WorldOf(cell)); }

void Wuziqi_Control::OnClickStart() {
    if (state_ != State::Ready) return;
    kit::PlayEffect("sfx/click");
    state_ = State::Black;
    StartButton.parent().Hide();
    BlackIcon.Show();
    ShowIconAni(BlackIcon);
}

void Wuziqi_Control::OnClickStart1() {
    if (state_ != State::Ready) return;
    // The stone goes down while the state is still Ready, so the opening costs white's clock
    // nothing; OnClickStart then gives black the turn.
    CreateChess({Board::kMiddle, Board::kMiddle}, kWhite);
    OnClickStart();
}

void Wuziqi_Control::OnClickReset() {
    // One replay, and one record: later presses, and the end, do not undo what was asked.
    if (replayAsked_) return;
    replayAsked_ = true;
    play_.Replay();
}

void Wuziqi_Control::OnFrame() {
    // Emptied every frame, so a press made in white's turn is dropped and does not become a stone
    // when black's turn comes.
    const std::optional<Vec2> press = std::exchange(press_, std::nullopt);
    // Read before the isEnd_ return, so that Space still works after the end.
    if (Input().KeyDown(Key::Space)) OnClickReset();
    computerMode_ = Mode->isOn;
    if (isEnd_) return;
    switch (state_) {
        case State::Ready: break;
        case State::Black:
            blackCount_ += Time::delta();
            BlackTime->text = GetTime(blackCount_);
            // The state is tested again because GetTime, just above, may have ended the game on
            // the clock. PutChess stands last because it lays the stone.
            if (press && Time::scale != 0 && state_ == State::Black && PutChess(*press)) {
                state_ = State::White;
                ++userDownCount_;
                if (CheckWin()) state_ = State::BlackWin;
            }
            UpdateFrame();
            break;
        case State::White:
            whiteCount_ += Time::delta();
            thinkCount_ += Time::delta();
            if (thinkCount_ >= kComputerTime) {
                thinkCount_ = 0;
                // No move means a full board, which counts as the child's win.
                if (const auto move = ComputerMove(map_, computerMode_ ? gomoku::Mode::Tree : gomoku::Mode::Greedy)) {
                    CreateChess(*move, kWhite);
                    state_ = CheckWin() ? State::WhiteWin : State::Black;
                } else {
                    state_ = State::BlackWin;
                }
                whiteCount_ += kMoveCharge;
            }
            WhiteTime->text = GetTime(whiteCount_);
            UpdateFrame();
            break;
        case State::BlackWin:
        case State::WhiteWin: End(); break;
    }
}

// False for a point off the cells or on a taken one; the turn and the stone count then stay as
// they were.
bool Wuziqi_Control::PutChess(Vec2 screenPoint) {
    const std::optional<Int2> cell = Board::CellAt(ScreenToLocal(stones, screenPoint));
    if (!cell || map_[*cell] != kEmpty) return false;
    CreateChess(*cell, kBlack);
    return true;
}

void Wuziqi_Control::CreateChess(Int2 cell, int stone) {
    map_.Put(cell, stone);
    // The icon of the side to move next blinks. The blink that this stops may have left its icon
    // hidden, hence the two Show calls.
    ShowIconAni(stone == kBlack ? WhiteIcon : BlackIcon);
    BlackIcon.Show();
    WhiteIcon.Show();
    const Node copy = Node::Instantiate(stone == kBlack ? BlackChess : WhiteChess, stones);
    copy.At(Board::WorldOf(cell));
    Tween(copy).Scale(1.25f, 0).Scale(1, 0.18f).With(Ease::OutBack);
    kit::PlayEffect(stone == kBlack ? "place_black" : "place_white");
    // CheckWin finds the last stone by the ring's place, so the ring must be moved before CheckWin
    // is called.
    Frame.Show().At(Board::WorldOf(cell)).MoveToLast();
    lastMove_ = cell;
}

bool Wuziqi_Control::CheckWin() const {
    const std::optional<Int2> cell = Board::CellAt(Frame.anchoredPosition());
    return cell && map_.FiveThrough(*cell);
}

// Besides making the text, it ends a running game once 1800 seconds are used. In Ready it leaves
// the state alone, so OnStarted can fill the clocks with it.
std::string Wuziqi_Control::GetTime(float used) {
    if (static_cast<float>(kTotalTime) - used <= 0) {
        if (state_ == State::Black)
            state_ = State::WhiteWin;
        else if (state_ == State::White)
            state_ = State::BlackWin;
    }
    return ClockText(used, kTotalTime);
}

// The step is per frame, not per second: 0.2 of scale at 0.003 a step takes about 67 frames each
// way.
void Wuziqi_Control::UpdateFrame() {
    const Vec3 scale = Frame.localScale();
    const float step = frameBig_ ? kPulseStep : -kPulseStep;
    Frame.SetScale(Vec3{scale.x + step, scale.y + step, scale.z});
    if (Frame.localScale().x > kPulseLargest) frameBig_ = false;
    if (Frame.localScale().x < kPulseSmallest) frameBig_ = true;
}

// One blink at a time: the old one is stopped before the next starts. An empty icon just stops it,
// as End needs.
void Wuziqi_Control::ShowIconAni(Node icon) {
    iconTweenerSequence_.Stop();
    iconTweenerSequence_ = {};
    if (icon) iconTweenerSequence_ = Start(Blink(icon));
}

// Loops until ShowIconAni stops its handle.
Routine Wuziqi_Control::Blink(Node icon) {
    for (;;) {
        icon.Hide();
        co_await Seconds(kBlinkSeconds);
        icon.Show();
        co_await Seconds(kBlinkSeconds);
    }
}

void Wuziqi_Control::End() {
    const bool won = state_ == State::BlackWin;
    // With 10 black stones, 215 / 225 * 100 = 95.6, floored to 95. A loss sets no score.
    if (won)
        play_.SetScore(
            static_cast<int>(std::floor((Board::kCells - userDownCount_) / float(Board::kCells) * kFullScore)));
    const std::string_view title = won ? "你赢了！" : "你输了！";
    isEnd_ = true;
    Float.Show();
    Message->text = Tr(title);
    Message->color = won ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    ShowIconAni({});
    BlackIcon.Show();
    WhiteIcon.Show();
    play_.GameOver(won ? kit::Outcome::Won : kit::Outcome::Lost, title);
    if (QZController::UI) {
        Float.At(FrameActions::MakeRoomBesideGameover().center());
        // The rank and help panels open over the card: the window gives way to them.
        kit::StepAsideForFramePanels(*this, Float);
    }
    kit::PlayEffect(won ? "sfx/win" : "sfx/lose");
}

}  // namespace orvanta::gomoku
