#pragma once

#include "board.h"
#include "games/kit/game.h"
#include "games/kit/play.h"

namespace orvanta::sliding_puzzle {

/// Boards of 3, 4 and 5 places a side, in turn: a press slides a number into the gap beside it, and the time of the
/// quickest board solved is kept.
class HRDGameManager : public Component {
public:
    /// Under the key, in whole seconds; 0 until a board is solved.
    static constexpr std::string_view kBestTimeKey = "HRD_GameTime";

    Ref<Canvas> canvas;
    /// A button whose children 0 and 1 show the tens and the units.
    Template piece;
    /// Holds the pieces in a grid, in the order of their places.
    Node table;
    Ref<AudioSource> bgmSound;

    const Board& board() const { return board_; }
    /// The piece that shows a number, of those on the board now.
    Node PieceOf(int number) const { return pieces_.at(number - 1); }
    /// What a press on a piece does.
    void Getsiblingindex(int num);
    /// For a button of the template; nothing in the game calls it.
    void ReStartGame();

private:
    void OnStarted() override;

    void CreateTable();
    void GameStart();
    /// Puts the pieces in the order of the board.
    void P_sequence();
    void SetGameTime();
    void GameOver();
    /// Each digit to one eye in simultaneous vision, at a depth of its own in stereopsis.
    void GiveDigitsTheirEyes();

    /// Number - 1 to its piece.
    std::vector<Node> pieces_;
    Board board_;
    int level_ = 3;
    int gameTime_ = 0;
    kit::Play play_;
};

}  // namespace orvanta::sliding_puzzle
