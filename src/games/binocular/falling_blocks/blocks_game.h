#pragma once

#include "games/kit/arrows.h"
#include "games/kit/game.h"
#include "variant.h"
#include "well.h"

namespace orvanta::falling_blocks {

/// Lets pieces fall into the well, shows them, and scores the rows.
class BlocksGame : public Component {
public:
    explicit BlocksGame(const Variant& chosen) : variant(chosen), well_(chosen.columns) {}

    const Variant& variant;
    Node blockHolder, previewHolder;
    /// Gives the four blocks of a new piece their look.
    std::function<void(const std::array<Node, 4>&)> dress;
    /// A piece has landed and cleared that many rows.
    Event<int> onLanded;
    Event<> onGameOver;

    bool isPause = true;
    bool isMute = false;
    int score = 0, highScore = 0, numbersGame = 0;
    /// A row has been cleared since the scene began, also before a restart. From then on every landing shows the
    /// score in the frame.
    bool isDataUpdate = false;

    /// Left, right, turn or drop, for the falling piece's next frame.
    void Request(kit::Direction direction) { requested_[static_cast<int>(direction)] = true; }
    /// Empties the well. The best score stays.
    void Restart();
    void Sound(const Asset<AudioClip>& clip) const;

    const Well& well() const { return well_; }
    std::optional<Piece> fallingPiece() const { return falling_ ? std::optional(falling_->piece) : std::nullopt; }

private:
    struct ShownPiece {
        Piece piece;
        std::array<Node, 4> blocks;

        void Place() const;
    };

    void OnStarted() override { DrawPreview(); }
    void OnFrame() override;

    void DrawPreview();
    void SpawnShape();
    bool TryPlace(const Piece& piece);
    bool TakeRequest(kit::Direction direction, Key key);
    void Steer();
    void Land();
    void RemoveRow(int row);

    Well well_;
    ShownPiece next_;
    std::optional<ShownPiece> falling_;
    std::vector<Node> landed_;
    std::array<bool, 4> requested_{};
    float stepTime_ = 0, sinceStep_ = 0, sinceStick_ = 0;
};

}  // namespace orvanta::falling_blocks
