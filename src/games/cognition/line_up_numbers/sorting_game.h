#pragma once

#include "games/kit/digit_number.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "turns.h"

namespace orvanta::line_up_numbers {

/// A button with a number. Its picture says whether the turn goes up or down.
class BianBieLiNum : public Component {
public:
    /// The button's template, to be copied into the buttons' container.
    static void Build(Node button);

    /// By `Turn::descending`.
    static constexpr const char* kBtnBgSprites[] = {"ascending", "descending"};

    int Num = 0;
    /// Taken already, and on its way out.
    bool taken = false;

    void SetNum(int i, int num);
    void Shake();
    void DoDestroy();

private:
    Ref<Image> background_;
    Ref<kit::DigitNumber> digits_;
    Tween shaking_;
};

/// Scatters a few numbers on buttons, to be taken in order, against a clock that each other turn lengthens.
class BianBieLiManager : public Component {
public:
    Ref<Canvas> canvas;
    /// Lays the buttons out.
    Node container;
    Ref<AudioSource> bgmSound;

    void OnClickIndex(BianBieLiNum& button);

    const Turn& turn() const { return turn_; }
    int gameTime() const { return gameTime_; }

private:
    void OnStarted() override;

    void GameStart();
    void UpdateContext();
    /// The buttons in the order of their places.
    void LayOut(const std::vector<Node>& placed);
    void SetGameTime();
    void ShowTime() { play_.Show(kit::Slot::Time, std::to_string(gameTime_)); }
    void GameOver();

    Turns turns_;
    Turn turn_;
    Clicks clicks_;
    int gameTime_ = 0;
    kit::Play play_;
};

}  // namespace orvanta::line_up_numbers
