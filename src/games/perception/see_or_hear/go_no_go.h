#pragma once

#include <array>
#include <optional>

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "games/kit/verdict_sign.h"
#include "rules.h"

namespace orvanta::see_or_hear {

/// Every 4 s shows a picture or plays a sound, the level's target or its distractor; the patient clicks within 3 s
/// for the target and lets the distractor pass. Five levels, each a minute longer than the one before; more than 3
/// errors in a level end the game.
class STXLGameManager : public Component {
public:
    Ref<Canvas> canvas_stxl;
    /// The pictures, by stimulus number; 3 has none.
    std::array<Node, kStimuli> gameItemList;
    /// Where the pictures appear; it answers every click.
    Node stageCard;
    Ref<AudioSource> bgmAudioSource, audioSource;
    Ref<Text> textTime, textTip;
    Ref<kit::VerdictSign> verdict;

    /// The click on the play area.
    void OnClickBgBtn();
    void StartGame();

    int curGameLevel() const { return curGameLevel_; }
    int score() const { return tally_.score; }
    int wrongCount() const { return tally_.wrongCount; }
    /// The trial under way, until the level ends.
    const std::optional<Trial>& trial() const { return trial_; }
    /// The level's time, once the game has begun.
    const std::optional<LevelRun>& run() const { return run_; }

    /// The spoken clip of a stimulus in the language of the day.
    static Asset<AudioClip> SoundOf(Stimulus stimulus);

private:
    void OnStarted() override;
    void OnFrame() override;

    void BeginTrial();
    void Judge(bool right);
    void GameOver();
    void HidePictures();
    void ShowTime();

    std::optional<LevelRun> run_;
    std::optional<Trial> trial_;
    int curGameLevel_ = 0;
    Tally tally_;
    kit::Play play_{kit::Play::Floor::Zero};
};

}  // namespace orvanta::see_or_hear
