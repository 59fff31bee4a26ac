/*
 * Runs the rounds of a half-picture puzzle, from dealing the options to scoring the pick.
 * InitLevel starts the clock, deals, and then dresses the nodes for the eyes. A round ends either
 * with a pick, which goes through TryHalf, or with the clock running out, and both meet in
 * ShowResultPanel. canClick_ lets one of them through, and a win leads back to InitLevel with
 * currentLevel_ raised.
 */
#include "halves_game.h"

#include "engine/base/log.h"
#include "games/kit/feedback.h"
#include "games/kit/stage_look.h"

namespace orvanta::other_half {
namespace {

constexpr int kLevelSeconds = 90, kSecondsPerBonusPoint = 30;
constexpr float kFillSeconds = 1, kResultSeconds = 1.2f;
constexpr float kOptionPitch = 340;
constexpr float kDepthStep = 4;  ///< pixels of disparity from one option to the next
/// Dims the white cards for the eyes, so that the halves on them stand out.
constexpr float kCardBrightness = 0.3f;

}  // namespace

void FindOtherHalfGameManager::OnStarted() {
    play_.Begin(node(), canvas);
    InitLevel();
}

void FindOtherHalfGameManager::InitLevel() {
    // Only the index wraps, not currentLevel_: with 20 boards, level 20 shows board 0 again but is
    // still dealt four options.
    const LevelInfo& level = kLevelInfos[currentLevel_ % std::size(kLevelInfos)];
    play_.RunClock(kLevelSeconds, [this] {
        canClick_ = false;
        Log::Info("Fail");
        Start(ShowResultPanel(false));
    });
    canClick_ = true;
    play_.SetLevel(currentLevel_ + 1);

    givenImage->sprite = fmt::format("left/{}", level.picture);
    answerImage->node().Hide();
    gap.Show();
    deal_ = Deal::Of(level, currentLevel_, Random());
    ShowOptions();
    InitStero();
}

void FindOtherHalfGameManager::ShowOptions() {
    for (int i = 0; i < kOptions; ++i) {
        const Node holder = options[i].holder.SetActive(i < deal_.shown);
        // Centres the shown options on x = 0: two stand at -170 and 170, three at -340, 0 and 340.
        // The height set by the layout is kept.
        holder.At((i - (deal_.shown - 1) / 2.f) * kOptionPitch, holder.anchoredPosition().y);
        options[i].picture->sprite = fmt::format("right/{}", deal_.options[i]);
    }
}

void FindOtherHalfGameManager::InitStero() {
    const float depth = QZController::GenerateSteroOffset();
    const TreatmentType stage{TreatManager::currentStage};
    // In simultaneous vision the cards are not drawn: nothing there is seen by both eyes.
    const auto card = [=](Node node) {
        if (stage == TreatmentType::Stereopsis || stage == TreatmentType::VisualFineness)
            kit::ForStage(node, SteroSide::Both, depth, SteroLayer::Far).eyeBrightness = kCardBrightness;
    };

    card(question);
    for (Node part : question.children()) kit::ForStage(part, SteroSide::Left, depth - kDepthStep);
    for (int i = 0; i < kOptions; ++i) {
        const float offset = depth - kDepthStep * (i + 1);
        card(options[i].holder);
        kit::ForStage(options[i].picture->node(), SteroSide::Right, offset);
        kit::ForStage(options[i].cut, SteroSide::Right, offset, SteroLayer::Near);
    }
}

void FindOtherHalfGameManager::OnOptionClick(int index) {
    if (!std::exchange(canClick_, false)) return;
    // Stopped before the reveal, or the clock could run out during it and start a second result.
    // This also fixes the seconds that the score is worked out from.
    play_.StopClock();
    Start(TryHalf(index));
}

Routine FindOtherHalfGameManager::TryHalf(int index) {
    gap.Hide();
    answerImage->sprite = options[index].picture->sprite;
    answerImage->fillAmount = 0;
    const Tween fill = Tween(answerImage->node().Show());
    fill.Value(0, 1, kFillSeconds, [this](float amount) { answerImage->fillAmount = amount; }).With(Ease::OutExpo);
    co_await fill;

    const bool right = index == deal_.answerIndex;
    Log::Info(right ? "true" : "false");
    play_.Verdict(options[index].holder, right);
    right ? kit::Pulse(question) : kit::Wag(question);
    co_await ShowResultPanel(right);
}

Routine FindOtherHalfGameManager::ShowResultPanel(bool right) {
    co_await Seconds(kResultSeconds);
    // Whole-number division: 90 seconds left give 4 points, 30 give 2, and 29 or fewer give 1. The
    // points go in before KeepBest, so the best score counts this level.
    if (right) play_.AddScore(play_.secondsLeft() / kSecondsPerBonusPoint + 1);
    const int best = kit::Play::KeepBest("FindOtherHalf_TopScore", play_.score());
    if (!right) co_return play_.GameOver(kit::Outcome::Lost);

    // Raised before the message is built: the zero-based index of the level just won becomes its
    // number for the player, and InitLevel then uses the same value as the next index.
    ++currentLevel_;
    play_.LevelWon([this] { InitLevel(); }, "闯下一关",
                   Tr("第{}关，恭喜闯关成功!\n分数:{} 最高分:{}", currentLevel_, play_.score(), best));
}

}  // namespace orvanta::other_half
