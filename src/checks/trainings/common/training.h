#pragma once

#include "games/kit/arrows.h"
#include "games/kit/countdown.h"
#include "games/kit/game.h"
#include "treatment/scene_manager.h"

namespace orvanta::trainings {

/// What the orthoptic trainings share: a run of three minutes, a time-out for each trial, a status line, the controls
/// and the result sheet. A training derives from it, lays out its exercise and tells its rules.
class Training : public Component {
public:
    static constexpr int kRunSeconds = 180;

    /// The template of a training's scene.
    template <class Kind>
    static void Scene(Node root) {
        static_cast<Training&>(root.Add<Kind>()).Build();
    }

    /// Begins a run. Nothing that the one before has left pending happens any more.
    void InitGame();
    void SetPauseStatus(bool isPause);

protected:
    /// Beside the frame's game-over card, whose buttons then act for it, or as an end panel of the training's own.
    enum class ResultPlace { BesideFrame, Alone };

    /// Draws the exercise on `canvas` and adds its controls.
    virtual void Lay(Node canvas) = 0;
    /// Once, before the first run.
    virtual void ApplyStereo(Canvas&) {}
    virtual void BeginRun() = 0;
    virtual void StartTrain() = 0;
    /// The time is up, and all calls and routines have been stopped.
    virtual void GameResult() = 0;
    virtual void Suspend() { CancelCalls(); }
    virtual void Resume() { StartTrain(); }

    bool running() const { return clock_->running() && clock_->enabled(); }
    kit::Countdown& clock() const { return *clock_; }
    void Finish();

    /// Takes the place of the pending time-out.
    void TimeOutIn(float seconds, std::function<void()> call);
    void CancelTimeOut();
    /// Counts down in a label, which is hidden again at the end.
    static Routine CountDown(Ref<Text> label, int seconds);

    void AddMusic(Asset<AudioClip> tune) { music_ = kit::AddMusic(node(), std::move(tune)); }
    /// A drop-down whose change begins a new run; see `choice`.
    void AddChoice(const std::vector<std::string>& options);
    /// These two take presses only while a run is in progress.
    void AddArrowPad(std::function<void(kit::Direction)> answer);
    void AddConfirmButton(std::string_view text, std::function<void()> press);
    int choice() const { return choice_->value; }

    /// Texts are localised by the caller.
    void ShowStatus(const std::vector<std::string>& items) const;
    void ShowVerdict(bool right) const;
    void ShowResult(const std::string& text, ResultPlace place = ResultPlace::BesideFrame);

    /// For a training on red and green, whose canvas keeps its own colours.
    static void ApplyStage(Canvas& canvas);

private:
    void Build();
    void OnStarted() override;

    Node canvas_, controls_, pad_;
    Ref<kit::Countdown> clock_;
    Ref<AudioSource> music_;
    Ref<Dropdown> choice_;
    Ref<Text> status_;
};

}  // namespace orvanta::trainings
