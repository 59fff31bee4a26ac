/*
 * Runs the levels: `StartGame` switches between play and the pause after a level, and the boat
 * reports its catches to `Catch`. A wanted catch scores and draws a new type, until none is
 * missing and the button for the next level appears. The play time is shared by all levels and
 * stands still during the pause.
 */
#include "fishing_game.h"

#include "games/kit/feedback.h"

namespace orvanta::fishing_by_type {
namespace {

constexpr int kMostWanted = 10;
/// Later levels take a single catch.
constexpr int kLastRefilledLevel = 14;
constexpr int kLastLevel = 16;

}  // namespace

void FishingGame::OnStarted() {
    QZController::SwitchToOld();
    QZController::InitUI();
    QZController::UI->EnableGuanKaText = false;
    QZController::StartTime();
    score_.Show();
    fisher->onCatch.Add([this](int type) { Catch(type); });
    for (size_t type = 0; type < caught_.size(); ++type) ShowTally(type);
    GoalText->text = std::to_string(missing_);
    StartGame(true);
}

void FishingGame::OnFrame() {
    if (!isGameStart_) {
        if (goBtnNext.active() && Input().PadDown(0) && !QZController::UI->IsActiveJoyStick) BtnNext();
        return;
    }
    gameTimer_ -= Time::delta();
    FrameActions::SetTimeText(std::to_string(static_cast<int>(gameTimer_)));
    if (gameTimer_ > 0) return;
    StartGame(false);
    // `StartGame(false)` has just shown the button, which must not offer another level once the
    // time is up.
    goBtnNext.Hide();
    FrameActions::OpenGameoverPanel(Outcome::Ended);
}

void FishingGame::StartGame(bool isActive) {
    isGameStart_ = isActive;
    fisher->node().SetActive(isActive);
    fisher->sea.DestroyChildren();
    goanswerParent.SetActive(isActive);
    goBtnNext.SetActive(!isActive);
    DrawWantedType();
    // Clears the earlier spawning first, so that a new level does not add a second stream of fish.
    CancelCalls();
    if (isActive) Every(0.5f, 1.2f, [this] { Node::Instantiate({"Fish", Fish::Build}, fisher->sea); });
}

void FishingGame::BtnNext() {
    StartGame(true);
    fisher->node().At(0, fisher->node().anchoredPosition().y);
    fisher->CastAfresh();
    // `missing_` is 0 here after a finished level, so level 1 asks for 4 and level 7 onwards for
    // 10. From level 15 it stays 0, and one wanted catch takes it to -1, which ends the level too.
    if (++level_ <= kLastRefilledLevel) missing_ = std::min(level_ + missing_ + 3, kMostWanted);
    // The goal is a total score, not this level's share: with 3 points and 4 missing it reads 7.
    GoalText->text = std::to_string(score_.points() + std::max(missing_, 1));
}

void FishingGame::DrawWantedType() {
    fishanswer_ = Random().Index(kFishTypes);
    wantedPicture->sprite = kFishTypes[fishanswer_].sprite;
    kit::Pulse(wantedPicture->node());
}

void FishingGame::Catch(int type) {
    ++caught_[type];
    ShowTally(type);
    kit::ShowVerdict(fisher->hook, type == fishanswer_);
    // A wrong fish counts in the tally only; the wanted type stays.
    if (type != fishanswer_) return;
    score_.Add(1);
    if (--missing_ > 0) return DrawWantedType();
    StartGame(false);
    if (level_ >= kLastLevel) FrameActions::OpenGameoverPanel(Outcome::Won);
}

void FishingGame::ShowTally(int type) {
    txtFishScore[type]->text = "= " + std::to_string(kFishTypes[type].points) + " X " + std::to_string(caught_[type]);
}

}  // namespace orvanta::fishing_by_type
