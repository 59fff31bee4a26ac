#pragma once

#include <array>
#include <vector>

#include "games/kit/game.h"
#include "games/kit/how_to_play_window.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::clock_reading {

/// A clock face that shows a time with its two hands.
class ClockFace : public Component {
public:
    /// The face's template: a dial of the given colour, the hands and the pin. It can be pressed.
    static ClockFace& Build(Node parent, std::string name, Vec2 at, std::string_view dial);

    /// The time that the hands show now.
    ClockTime shown;

    void Show(ClockTime time);

private:
    Node hourHand_, minuteHand_;
};

/// Asks for a time of day in digits; the patient picks the one of three clocks that shows it. A wrong pick at 0
/// points ends the game.
class Kanshijian_Control : public Component {
public:
    static constexpr int kChoices = Question::kChoices;

    Ref<Canvas> canvas;
    Ref<AudioSource> audioSource;
    Ref<kit::HowToPlayWindow> illustrateWin;
    Ref<Text> showTime, scoreTex;
    /// The tick and the cross.
    Node right, error;
    /// Where the marks go, by button.
    std::array<Node, kChoices> pos;
    std::array<Ref<ClockFace>, kChoices> timeBtnList;

    /// All the faces that a question may show.
    const std::vector<ClockTime>& timeTexList() const { return faces_; }
    const Question& question() const { return question_; }
    int score() const { return tally_.score; }

    void BeginGame();
    void ChooseAnswer(int chooseIndex);
    /// Opens the rules; the question and the score stay as they are.
    void Illustrate() { illustrateWin->Open(); }

private:
    void OnStarted() override;
    void SetScore();

    std::vector<ClockTime> faces_;
    Question question_;
    Tally tally_;
    kit::Play play_;
};

/// The faces of the level file; throws `kit::LevelError` where one is not a time, is there twice, or where there are
/// fewer than a question needs.
std::vector<ClockTime> LoadFaces();

}  // namespace orvanta::clock_reading
