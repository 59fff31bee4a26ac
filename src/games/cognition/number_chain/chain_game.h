#pragma once

#include "chain.h"
#include "games/kit/digit_number.h"
#include "games/kit/game.h"
#include "games/kit/play.h"

namespace orvanta::number_chain {

/// A slot of the caterpillar's body, or a leaf that holds a number: its picture and its digits.
class ShuZiJieLongNum : public Component {
public:
    /// The digits' cell sides for one digit, for two and for three.
    static ShuZiJieLongNum& Add(Node node, std::vector<float> digitSides, widgets::Place digits);

    int Num = 0;
    /// A leaf whose number is in the chain already, on its way out.
    bool taken = false;

    /// Hides the digits.
    void Init();
    /// Shows a number; one of four digits or more shows its last three.
    void SetNum(int num);
    /// Blinks red, waiting for the next number.
    void ScelectInit();
    void DoNotClick();
    void Shake();
    /// Shrinks away.
    void DoHide();

    const kit::DigitNumber& digits() const { return *digits_; }

private:
    Ref<Image> image_;
    Ref<kit::DigitNumber> digits_;
    Tween colorTweener_, shaking_;
};

/// A caterpillar of fourteen slots that starts with the first two multiples of the level's number; the child feeds it
/// the next ones in order from twelve leaves, against a clock of 60 seconds a level.
class ShuZiJieLongManager : public Component {
public:
    Ref<Canvas> canvas;
    /// In the chain's order.
    std::vector<Ref<ShuZiJieLongNum>> selectNumsList;
    std::vector<Ref<ShuZiJieLongNum>> tableNumsList;
    Ref<AudioSource> bgmSound;
    /// The step of every level's sequence.
    int CurNum = 1;

    /// A leaf was pressed.
    void OnClickIndex(ShuZiJieLongNum& cell);

    const Chain& chain() const { return chain_; }
    int curLevel() const { return curLevel_; }

private:
    void OnStarted() override;

    void GameStart();
    void InitTable();
    void UpdateContext(bool isAdd);
    void ShowTime(int seconds);
    void GameOver(bool isWin);

    Chain chain_;
    int curScore_ = 0, curIndex_ = Chain::kGiven, curLevel_ = 1;
    kit::Play play_;
};

}  // namespace orvanta::number_chain
