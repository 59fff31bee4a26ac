/*
 * Runs a timed game on two segments whose positions, thickness and score live in rules_. A press
 * locks both buttons, asks rules_ for an outcome, and either glides the segments or goes through
 * Judge. Both ways out of Judge end in resetPos, which redraws from rules_ and unlocks the
 * buttons, so rules_ must be up to date before it runs.
 */
#include "vernier_game.h"

namespace orvanta::line_up {

void UIManager::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgaudio->Stop(); });
    play_.RunClock(kSeconds);
    tipsText.Hide();
    resetPos();
    ShowThickness();
}

void UIManager::rigBtnMethod() {
    forbiddenBtn();
    const Vernier::Outcome outcome = rules_.Move();
    if (outcome != Vernier::Outcome::Moved) return Judge(outcome);
    kit::PlayEffect("move");
    // Each glide unlocks one button when it ends, so moving() stays true until both segments have
    // arrived.
    const auto glide = [this](Node segment, float to, Ref<Button> button) {
        Tween(segment).MoveTo(Vec2{segment.anchoredPosition().x, to}, kGlideSeconds).OnComplete([button] {
            button->interactable = true;
        });
    };
    glide(lefImg, rules_.lefPos, lefBtn);
    glide(rigImg, rules_.rigPos, rigBtn);
}

void UIManager::lefBtnMethod() {
    forbiddenBtn();
    const Vernier::Outcome outcome = rules_.Confirm();
    kit::PlayEffect(outcome == Vernier::Outcome::Passed ? "pass" : "fail");
    Judge(outcome);
}

void UIManager::Judge(Vernier::Outcome outcome) {
    if (outcome == Vernier::Outcome::Passed) return nextLevel();
    resetLevel();
}

void UIManager::nextLevel() {
    ShowThickness();
    play_.SetScore(rules_.score());
    uiPar.SetAngle(static_cast<float>(Random().Range(0, 360)));
    // The new offset is drawn before resetPos, which places the segments from rules_.
    rules_.DrawOffset(Random());
    resetPos();
}

void UIManager::resetLevel() {
    // An earlier hide still waiting would cut this hint short if two failures came within half a
    // second.
    hint_.Kill();
    tipsText.Show();
    hint_ = Tween(tipsText).Delay(kHintSeconds).Call([this] { tipsText.Hide(); });
    ShowThickness();
    resetPos();
}

void UIManager::resetPos() {
    // A glide still running would carry the segment away from the place set below.
    Tween::KillAll(lefImg);
    Tween::KillAll(rigImg);
    lefImg.At(lefImg.anchoredPosition().x, rules_.lefPos);
    rigImg.At(rigImg.anchoredPosition().x, rules_.rigPos);
    lefBtn->interactable = rigBtn->interactable = true;
}

void UIManager::forbiddenBtn() { lefBtn->interactable = rigBtn->interactable = false; }

void UIManager::ShowThickness() {
    for (Node segment : {lefImg, rigImg}) segment.Size(segment.sizeDelta().x, rules_.thickness);
}

}  // namespace orvanta::line_up
