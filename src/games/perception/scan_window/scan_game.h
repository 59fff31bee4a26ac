#pragma once

#include <string>
#include <vector>

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::scan_window {

/// A picture lies under a cover; a small window that follows the pointer shows the part of it below. The patient
/// taps the picture's name among four buttons: a right one scores and uncovers the picture for a second, a wrong one
/// takes a point away (never below 0) and shows a hint. The game lasts 60 s.
class JuBuGanZhiManager : public Component {
public:
    static constexpr int kButtons = 4;
    static constexpr int kSeconds = 60;
    static constexpr float kAfterRight = 1, kAfterWrong = 0.5f;

    Ref<Canvas> canvas;
    Ref<AudioSource> bgmAudioSource;
    /// The pictures, one shown per question; a picture's name is its sprite's.
    Node tableTransform;
    /// The covers, one shown per question.
    std::vector<Node> maskBgList;
    /// The window that follows the pointer, and the copy of the shown picture inside it.
    Node saoMioaRect, peek, ring;
    Ref<Image> peekPicture;
    std::vector<Ref<Button>> selectBtns;
    std::vector<Ref<Text>> selectTexts;
    Ref<Text> gameScoreText;
    Node hintGamePanel;

    const Question& question() const { return question_; }
    int score() const { return socre_; }
    bool isCanClick() const { return isCanClick_; }
    bool isCanMove() const { return isCanMove_; }
    /// The half-sides of the box that holds the window's place, in canvas units.
    Vec2 wall() const;
    /// The names of the pictures, in child order.
    std::vector<std::string> PictureNames() const;

    void OnClickItem(int index);

private:
    void OnStarted() override;
    void OnFrame() override;
    void RandomCaiContext();
    void MoveWindow(Vec2 at);
    void GameOver();

    Question question_;
    int socre_ = 0;
    bool isCanClick_ = false, isCanMove_ = false;
    kit::Play play_;
};

}  // namespace orvanta::scan_window
