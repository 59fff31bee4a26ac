/*
 * Runs the picture-naming game as a cycle: draw a question, let the window follow the pointer,
 * judge one tap, then draw again after a short pause. Two flags gate the input: one closes taps
 * between an answer and the next question, the other lets the window move until the game ends. The
 * 60-second clock belongs to `play_`, which calls back here when the game is over.
 */
#include "scan_game.h"

#include "core/localisation/tips_controller.h"
#include "engine/base/log.h"
#include "engine/ui/screen_space.h"
#include "games/kit/feedback.h"

namespace orvanta::scan_window {
namespace {

/// How far the window keeps from the canvas's edges.
constexpr float kEdge = 60;

}  // namespace

// Read from the parent's present size on each call. A parent of 1920 by 1080 gives half-sides of
// 900 and 480.
Vec2 JuBuGanZhiManager::wall() const { return saoMioaRect.parent().size() / 2.0f - Vec2{kEdge, kEdge}; }

std::vector<std::string> JuBuGanZhiManager::PictureNames() const {
    std::vector<std::string> names;
    for (int child = 0; child < tableTransform.childCount(); ++child)
        names.push_back(tableTransform.ChildAt(child).Get<Image>().sprite->name);
    return names;
}

void JuBuGanZhiManager::OnStarted() {
    for (int button = 0; button < kButtons; ++button)
        selectBtns[button]->onClick.Add([this, button] { OnClickItem(button); });
    const Vec2 walls = wall();
    Log::Info(fmt::format("wallV2 : ({}, {})", ToText(walls.x), ToText(walls.y)));
    play_.Begin(node(), canvas);
    // Hooked up before the clock starts; this is how the end of the time reaches GameOver.
    play_.onOver.Add([this] { GameOver(); });
    play_.RunClock(kSeconds, kit::Countdown::Steps::Frames, kit::Play::ClockEnd::SecondAfterZero, kit::Outcome::Ended);
    isCanMove_ = true;
    for (const Ref<Button>& button : selectBtns) button->node().Show();
    RandomCaiContext();
}

void JuBuGanZhiManager::RandomCaiContext() {
    isCanClick_ = true;
    hintGamePanel.Hide();
    // Each draw is independent of the last, so the same picture or cover may come twice running.
    question_ = Question::Draw(static_cast<int>(maskBgList.size()), PictureNames(), kButtons, Random());
    for (int cover = 0; cover < std::ssize(maskBgList); ++cover) maskBgList[cover].SetActive(cover == question_.cover);
    for (int child = 0; child < tableTransform.childCount(); ++child)
        tableTransform.ChildAt(child).SetActive(child == question_.picture);
    peekPicture->sprite = tableTransform.ChildAt(question_.picture).Get<Image>().sprite;
    // Only the label is translated. Answers are compared by the untranslated names, so the
    // language does not affect the verdict.
    for (int button = 0; button < kButtons; ++button) selectTexts[button]->text = Tr(question_.names[button]);
}

void JuBuGanZhiManager::OnFrame() {
    if (isCanMove_) MoveWindow(ScreenToLocal(saoMioaRect.parent(), Input().pointer()));
}

void JuBuGanZhiManager::MoveWindow(Vec2 at) {
    // Moves the window first, because the ring and the copy below are worked out from the clamped
    // place, not from the pointer. With the table at (0, 90) and the window at (100, 50), the copy
    // goes to (-100, 40) inside the window.
    saoMioaRect.At(Clamped(at, wall()));
    // Away from the picture the window shows nothing, and its ring would only stand over the buttons.
    const Vec2 off = glm::abs(saoMioaRect.anchoredPosition() - tableTransform.anchoredPosition());
    // With a 720 by 540 table and a 240 window this is 420 by 330, so the ring disappears while a
    // strip of the window still overlaps the table.
    const Vec2 reach = (tableTransform.size() + saoMioaRect.size() / 2.0f) / 2.0f;
    ring.SetActive(off.x < reach.x && off.y < reach.y);
    // The copy inside stays over the picture, so that the window shows the part of it below.
    peek.At(tableTransform.anchoredPosition() - saoMioaRect.anchoredPosition());
}

void JuBuGanZhiManager::OnClickItem(int index) {
    if (!isCanClick_ || play_.over()) return;
    // Closed before anything else happens, so a second tap cannot score; the next question opens
    // it again.
    isCanClick_ = false;
    Log::Info(fmt::format("{} , {} , {}", index, selectTexts[index]->text, question_.target()));
    const bool right = question_.names[index] == question_.target();
    play_.Verdict(selectBtns[index]->node(), right);
    socre_ = Scored(socre_, right);
    if (right) {
        // Hiding all of them uncovers the picture; the next question shows one again.
        for (const Node& cover : maskBgList) cover.Hide();
        kit::Pulse(tableTransform);
    } else {
        hintGamePanel.Show();
        kit::Wag(selectBtns[index]->node());
    }
    gameScoreText->text = std::to_string(socre_);
    play_.SetScore(socre_);
    After(right ? kAfterRight : kAfterWrong, [this] { RandomCaiContext(); });
}

void JuBuGanZhiManager::GameOver() {
    for (const Ref<Button>& button : selectBtns) button->node().Hide();
    isCanMove_ = false;
    isCanClick_ = false;
    bgmAudioSource->Stop();
}

}  // namespace orvanta::scan_window
