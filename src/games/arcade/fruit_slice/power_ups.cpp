/*
 * Runs the timed power-up effects and the sliding pause menu. Each effect raises a flag at once,
 * shows its text or particles, and clears up in callbacks queued with After. The menu moves a
 * little each frame towards the side that readyToMove selects, while a separate flag holds the
 * pause itself. The two halves meet in Time::scale: a freeze sets it to half, a pause to zero, and
 * resuming reads the freeze flag to choose the speed to return to.
 */
#include "fruit_game.h"

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"

namespace orvanta::fruit_slice {

// Power-ups

AlphaFades& PowerUps::fades() const { return *Game().fades; }

void PowerUps::OnCreated() {
    if (twoTimesScoreText) twoTimesScoreText.Hide();
    // These three stay active but invisible, since the fades drive their alpha; the other nodes
    // are switched on and off whole.
    for (const Node& n : {freezeText, freezeBorder, frenzyText}) SetAlphaOf(n, 0);
    if (snow) snow.Hide();
    if (frenzyParticles) frenzyParticles.Hide();
}

void PowerUps::StartTwoTimesScore() {
    twoTimesScoreIsOn = true;
    twoTimesScoreText.Show();
    After(10, [this] {
        twoTimesScoreText.Hide();
        twoTimesScoreIsOn = false;
    });
}

void PowerUps::StartFreeze() {
    freezeEffectIsOn = true;
    const Node text = freezeText, border = freezeBorder;
    // The returned functions hold their own copy of the node, so the fades can go on calling them
    // after StartFreeze has returned.
    auto get = [](Node n) { return [n] { return AlphaOf(n); }; };
    auto set = [](Node n) { return [n](float a) { SetAlphaOf(n, a); }; };
    fades().Fade(2, get(text), set(text), 1, textFadeInSpeed);
    fades().Fade(3, get(border), set(border), 1, borderFadeInSpeed);
    fades().Fade(2, get(text), set(text), 0, textFadeOutSpeed, textFreezeDuration);
    fades().Fade(3, get(border), set(border), 0, borderFadeOutSpeed, borderFreezeDuration);
    // The text's fade-in value also serves as the wait before the slow-down. With 0.5 there and a
    // border duration of 5, snow and half speed begin at 0.5 and end 5 + 1 later, at 6.5 on the
    // timer.
    After(textFadeInSpeed, [this] {
        snow.Show();
        Time::scale = 0.5f;
        After(borderFreezeDuration + 1, [this] {
            snow.Hide();
            Time::scale = 1;
            // Has to change together with Time::scale, because PauseGame uses this flag to decide
            // between half and full speed.
            freezeEffectIsOn = false;
        });
    });
}

void PowerUps::StartFrenzy() {
    GameController& game = Game();
    frenzyEffectIsOn = true;
    if (auto* tint = changingColorSprite.TryGet<Tintable>()) tint->SetTint(startAndEndColor);
    // The colour cycle runs on its own timers, and its length depends on loopThruColorAmt, not on
    // frenzyEffectIsOn.
    ColourStep(loopThruColorAmt);
    const Node text = frenzyText;
    fades().Fade(
        4, [text] { return AlphaOf(text); }, [text](float a) { SetAlphaOf(text, a); }, 1, frenzyTextFadeInSpeed);
    // The first of two side salvos; the second is requested when the text starts to fade out. With
    // the default amount of 6 that makes 12 fruit.
    game.RequestFruitSalvoFromSide(game.launcher.tuning.sideLauncherSalvoAmount);
    After(frenzyTextFreezeDuration, [this, text] {
        fades().Fade(
            4, [text] { return AlphaOf(text); }, [text](float a) { SetAlphaOf(text, a); }, 0, frenzyTextFadeOutSpeed);
        Game().RequestFruitSalvoFromSide(Game().launcher.tuning.sideLauncherSalvoAmount);
    });
    After(frenzyTextFadeInSpeed, [this] {
        frenzyParticles.Show();
        // Counted from the end of the text's fade-in, so the whole frenzy lasts the fade-in,
        // psDuration, the text's hold and one more second.
        After(psDuration + frenzyTextFreezeDuration + 1, [this] {
            frenzyEffectIsOn = false;
            frenzyParticles.Hide();
        });
    });
}

void PowerUps::ColourStep(int left) {
    auto* tint = changingColorSprite ? changingColorSprite.TryGet<Tintable>() : nullptr;
    if (!tint || randomBgColorsForFrenzyMode.empty()) return;
    // The chain ends here by restoring the resting tint. Starting from 3, the third callback sets
    // its colour and then calls this with 0 straight away, so the resting tint returns after three
    // waits.
    if (left <= 0) return tint->SetTint(startAndEndColor);
    // A wait of 0.05 s and one frame for each colour.
    After(0.05f + Time::kFrame, [this, left, tint] {
        // The index wraps before use, so it may equal the list's size between calls. It is not
        // reset for a new frenzy, which carries on from the next colour.
        if (backgroundColorCount >= static_cast<int>(randomBgColorsForFrenzyMode.size())) backgroundColorCount = 0;
        tint->SetTint(randomBgColorsForFrenzyMode[backgroundColorCount++]);
        ColourStep(left - 1);
    });
}

// Pause menu

int PauseMenu::MutedVolume() {
    static const int muted = Preferences::GetInt("mutedAudio");
    return muted;
}

void PauseMenu::OnStarted() {
    muteAudio_ = PauseMenu::MutedVolume() == 1;
    if (muteLabel) muteLabel->text = Tr(muteAudio_ ? "音乐：关" : "音乐：开");
    pauseMenu.At(slideFromPosition).Hide();
}

void PauseMenu::OnFrame() {
    // Unscaled time is needed because the menu has to slide while a pause holds Time::scale at 0.
    const float dt = Time::unscaledDelta();
    step = readyToMove ? std::min(step + moveSpeed * dt, 1.f) : std::max(step - moveSpeed * dt, 0.f);
    // Smoothstep eases both ends of the slide: a step of 0.25 gives 0.0625 * 2.5, about 0.16, and
    // 0.5 gives 0.5.
    const float t = std::clamp(step * step * (3 - 2 * step), 0.f, 1.f);
    // Keeps the menu active until it has slid all the way out, not just until it is told to leave.
    pauseMenu.SetActive(step > 0);
    pauseMenu.At(slideFromPosition + (slideToPosition - slideFromPosition) * t);
    const GameController* game = GameController::Instance;
    // Once the game is over, the frame's panel holds the game; Escape changes nothing then.
    if (Input().KeyDown(Key::Escape) && game && game->gameIsRunning && !theGameIsResetting && !onlyMenuIsUp) {
        // Flipped together with the pause, so that the menu is out while the game stands still and
        // away when it runs.
        readyToMove = !readyToMove;
        PauseGame();
    }
}

void PauseMenu::PauseGame() {
    // This is a toggle, so a caller that only wants to resume must check isPaused first, as Replay
    // and Leave do.
    isPaused = !isPaused;
    const PowerUps* effects = GameController::Instance ? GameController::Instance->powerUps.get() : nullptr;
    // Back into a running freeze at its own half speed.
    Time::scale = isPaused ? 0 : effects && effects->freezeEffectIsOn ? 0.5f : 1;
}

void PauseMenu::CallPauseAndMenu() {
    const GameController* game = GameController::Instance;
    // A game that has ended cannot be paused, but one that is already paused can still be resumed.
    if (onlyMenuIsUp || (!isPaused && game && !game->gameIsRunning)) return;
    readyToMove = !readyToMove;
    PauseGame();
}

void PauseMenu::CallMenuOnly() {
    // Brings up the menu without touching the time scale. While this flag is set, Escape and
    // CallPauseAndMenu do nothing; Replay and Leave clear it.
    onlyMenuIsUp = true;
    readyToMove = !readyToMove;
}

void PauseMenu::TheGameIsResetting() {
    // Blocks Escape during the reset, so a key press cannot pause halfway through it.
    theGameIsResetting = true;
    After(3.6f, [this] { TheGameIsDoneResetting(); });
}

void PauseMenu::Debugging(std::string_view msg) { Log::Info(" '" + std::string(msg) + "' "); }

void PauseMenu::MuteAudio() {
    muteAudio_ = !muteAudio_;
    // With no game present, the flag, the stored setting and the label still change.
    if (GameController* game = GameController::Instance) game->music->mute = muteAudio_;
    Preferences::SetInt("mutedAudio", muteAudio_ ? 1 : 0);
    if (muteLabel) muteLabel->text = Tr(muteAudio_ ? "音乐：关" : "音乐：开");
}

void PauseMenu::Replay() {
    TheGameIsResetting();
    if (isPaused) PauseGame();
    onlyMenuIsUp = false;
    // Set outright rather than flipped, so the menu slides away whether it came up with a pause or
    // alone.
    readyToMove = false;
    if (GameController* game = GameController::Instance) game->play().Replay();
}

void PauseMenu::Leave() {
    TheGameIsResetting();
    // Time must run again before the game is told to leave, or the scale would stay at 0.
    if (isPaused) PauseGame();
    onlyMenuIsUp = false;
    readyToMove = false;
    if (GameController* game = GameController::Instance) game->play().Leave();
}

}  // namespace orvanta::fruit_slice
