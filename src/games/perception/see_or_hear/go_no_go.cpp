/*
 * Drives the game from LevelRun's events. Each frame steps run_: a beginning trial is drawn and
 * shown or played, a window that closes unanswered is judged, and the end of the level picks what
 * comes next. Clicks arrive between frames and are judged at once, so a trial is judged by its
 * click or by its closing window, not by both. StartGame must have filled run_ before the time can
 * be shown.
 */
#include "go_no_go.h"

#include "games/kit/feedback.h"

namespace orvanta::see_or_hear {
namespace {

constexpr std::array<const char*, kStimuli> kSounds = {"say_one", "say_two", "say_a", "", "say_apple", "say_banana"};

}  // namespace

Asset<AudioClip> STXLGameManager::SoundOf(Stimulus stimulus) {
    return fmt::format("{}_{}", kSounds[stimulus], TipsController::IsEnglish() ? "en" : "cn");
}

void STXLGameManager::OnStarted() {
    audioSource->volume = FrameActions::sound_sound();
    play_.Begin(node(), canvas_stxl);
    play_.onOver.Add([this] {
        bgmAudioSource->Stop();
        audioSource->Stop();
    });
    StartGame();
}

void STXLGameManager::StartGame() {
    tally_.wrongCount = 0;
    // The old trial goes with the old run. The score stays in tally_, so points carry over from
    // level to level.
    trial_.reset();
    HidePictures();
    audioSource->Stop();
    run_.emplace(curGameLevel_);
    ShowTime();
    textTip->text = Tr(kLevels[curGameLevel_].instruction);
    kit::Pulse(textTip->node().parent());
    play_.TrainingClock(true);
}

void STXLGameManager::OnFrame() {
    if (!run_ || run_->ended()) return;
    switch (run_->Step(Time::delta())) {
        case LevelRun::Event::TrialBegins: BeginTrial(); break;
        // A target let pass is an error; a distractor let pass is right.
        case LevelRun::Event::WindowCloses:
            // The window has already closed here, but responded() keeps its value until the next
            // window opens.
            if (!run_->responded()) Judge(!trial_->target);
            break;
        case LevelRun::Event::Ends: GameOver(); break;
        case LevelRun::Event::None: break;
    }
    textTime->text = fmt::format("{:.2f}", run_->sinceStimulus());
    ShowTime();
}

void STXLGameManager::BeginTrial() {
    HidePictures();
    // The last trial's mark would seem to judge this one.
    verdict->correctImg.Hide();
    verdict->wrongImg.Hide();
    trial_ = Trial::Draw(kLevels[curGameLevel_], Random());
    if (trial_->picture)
        gameItemList[trial_->stimulus].Show();
    else
        audioSource->Play(SoundOf(trial_->stimulus));
}

void STXLGameManager::OnClickBgBtn() {
    kit::PlayEffect("sfx/click");
    kit::Pulse(stageCard);
    // Click() is true only between TrialBegins and WindowCloses, so trial_ is set whenever it is
    // read here.
    if (run_ && run_->Click()) Judge(trial_->target);
}

void STXLGameManager::Judge(bool right) {
    tally_.Judge(right);
    verdict->Show(right);
    play_.SetScore(tally_.score);
}

void STXLGameManager::GameOver() {
    // Decided before the count is cleared, or four errors would pass as none.
    const LevelEnd end = EndOf(curGameLevel_, tally_.wrongCount);
    tally_.wrongCount = 0;
    switch (end) {
        case LevelEnd::Next: ++curGameLevel_; return play_.LevelWon([this] { StartGame(); }, "下一关", "恭喜过关");
        case LevelEnd::Finished: curGameLevel_ = 0; return play_.GameOver(kit::Outcome::Won, "游戏结束");
        case LevelEnd::Lost: return play_.GameOver(kit::Outcome::Lost, "游戏结束");
    }
}

void STXLGameManager::HidePictures() {
    for (const Node& picture : gameItemList)
        if (picture) picture.Hide();
}

void STXLGameManager::ShowTime() { play_.Show(kit::Slot::Time, std::to_string(CeilToInt(run_->secondsLeft()))); }

}  // namespace orvanta::see_or_hear
