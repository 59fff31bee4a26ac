#pragma once

#include "board.h"
#include "computer.h"
#include "engine/ui/toggle.h"
#include "games/kit/game.h"
#include "games/kit/how_to_play_window.h"
#include "games/kit/play.h"

namespace orvanta::gomoku {

/// Five in a row on 15 by 15 cells: the child plays black against the computer's white, each side on a clock of
/// half an hour that runs while it is to move. The child's win scores what the board had left of room.
class Wuziqi_Control : public Component {
public:
    enum class State { Ready, Black, White, BlackWin, WhiteWin };

    /// Each side's clock, in seconds; the computer's thinking pause, and what each of its moves costs its clock
    /// besides.
    static constexpr int kTotalTime = 1800;
    static constexpr float kComputerTime = 0.19f, kMoveCharge = 2.5f;

    Ref<Canvas> canvas;
    /// The board's picture takes the presses; `stones` holds the stones, in world units from the middle cell.
    Node board, stones;
    /// Copies are named after them, and the name says which side a stone is.
    Template BlackChess, WhiteChess;
    /// The last move's ring, which pulses.
    Node Frame;
    Node BlackIcon, WhiteIcon;
    /// The child moves first, or the computer opens in the middle.
    Node StartButton, StartButton1;
    Ref<Text> BlackTime, WhiteTime;
    Node BlackUI, WhiteUI;
    /// The help and back buttons and the mode switch, beside the board.
    Node tools;
    /// While on, the computer looks ahead before it moves.
    Ref<Toggle> Mode;
    /// The game's own end window, with its message.
    Node Float;
    Ref<Text> Message;
    Ref<kit::HowToPlayWindow> illustrateWin;
    Ref<AudioSource> bgSource;

    State state() const { return state_; }
    const Board& map() const { return map_; }
    int userDownCount() const { return userDownCount_; }
    bool isEnd() const { return isEnd_; }
    /// Where a cell's stone stands on the screen.
    Vec2 ScreenPointOf(Int2 cell) const;

    void OnClickStart();
    void OnClickStart1();
    /// Space: a fresh game, asked for once.
    void OnClickReset();

private:
    void OnStarted() override;
    void OnFrame() override;

    void LayOut();
    bool PutChess(Vec2 screenPoint);
    void CreateChess(Int2 cell, int stone);
    bool CheckWin() const;
    std::string GetTime(float used);
    void UpdateFrame();
    void ShowIconAni(Node icon);
    Routine Blink(Node icon);
    void End();

    Board map_;
    State state_ = State::Ready;
    float blackCount_ = 0, whiteCount_ = 0, thinkCount_ = 0;
    bool frameBig_ = true, computerMode_ = false, isEnd_ = false, replayAsked_ = false;
    int userDownCount_ = 0;
    /// The press that the board took this frame, if any.
    std::optional<Vec2> press_;
    Int2 lastMove_{Board::kMiddle};
    RoutineHandle iconTweenerSequence_;
    kit::Play play_;
};

}  // namespace orvanta::gomoku
