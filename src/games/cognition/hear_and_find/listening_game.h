#pragma once

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "listening.h"

namespace orvanta::hear_and_find {

/// Thirty pictured things lie about the table, and a voice names one of them: the child taps it. A right tap scores
/// 10 and is ticked, a wrong one makes the thing wag; two seconds after each tap the next name is heard. The game
/// lasts 180 seconds.
class ListenAndRecognitionGameManager : public Component {
public:
    static constexpr int kGameSeconds = 180;
    static constexpr int kPlaces = 30;
    static constexpr float kFirstAnnouncementSeconds = 5, kNextAnnouncementSeconds = 2;

    Ref<Canvas> canvas;
    /// Every object of the game, named as its picture and its clip; the first `kPlaces` stand at the board's places.
    std::vector<Node> objects;
    /// The tick over a right object, drawn as it fills.
    Node tickObj;
    Node skipBtn, listerBtn;
    Ref<AudioSource> clipPlaySource, music;

    void OnButtonClick(Node obj);
    /// Announces another sound at once.
    void OnSkipBtnClick() { Broadcast(); }
    /// Plays the sound announced last once more.
    void OnListenBtnClick();

    /// The name heard last, which a tap must match; empty before the first.
    const std::string& broadcastResult() const { return listening_.answer; }
    /// Whether a sound was heard and nothing was tapped since.
    bool awaitsTap() const { return !listening_.answer.empty() && !tapped_; }
    /// The objects on the board, in the order of their places.
    const std::vector<Node>& onBoard() const { return onBoard_; }

private:
    void OnStarted() override;

    void InitLevel();
    void Broadcast();
    /// The clip of the object of that name, in the language of the tips.
    static Asset<AudioClip> ClipOf(const std::string& name);

    std::vector<Vec2> objectsPosList;
    std::vector<Node> onBoard_;
    std::vector<std::string> _clipList;
    Listening listening_;
    bool tapped_ = false;
    kit::Play play_;
};

}  // namespace orvanta::hear_and_find
