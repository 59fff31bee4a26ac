/*
 * Moves the contrast of one eye's picture with the patient's answers and hands it to the stereo
 * colours on each frame while the trainer is enabled. Init takes the verdict and the contrast from
 * the last check; Up and Down change only the static Alpha, which OnFrame passes on, while UpAlpha
 * and DownAlpha apply their step at once. All the state is static, so it outlives the component.
 */
#include "treatment/alpha_manager.h"

#include "core/localisation/tips_controller.h"
#include "core/server/game_param.h"
#include "engine/scene/time.h"
#include "stereo/stereo_color.h"
#include "treatment/qz_controller.h"

namespace orvanta {
namespace {

constexpr float kLowestAlpha = 0.2f;
constexpr float kDecaySeconds = 10;
constexpr int kLowestPercent = 20, kPercentPerLevel = 5;

bool IsUntrained(std::string_view verdict) { return verdict == "正常" || verdict == "斜视"; }

void Raise() { AlphaManager::Alpha = std::min(AlphaManager::Alpha + GameParam::sameTimeVal, 1.f); }
void Lower() { AlphaManager::Alpha = std::max(AlphaManager::Alpha - GameParam::sameTimeVal, kLowestAlpha); }
int Percent() { return RoundToInt(AlphaManager::Alpha * 100); }

}  // namespace

void AlphaManager::OnCreated() { _Instance = this; }

void AlphaManager::Init() {
    if (!QZController::checkData) return;
    mainEye_ = QZController::checkData->mainEye;
    Alpha = QZController::checkData->Alpha;
    downTime_ = kDecaySeconds;
    upCount_ = 0;
    // Zero counts as unset: with it, Up would take a step on each right answer.
    if (upCountMax == 0) upCountMax = kDefaultUpCountMax;
}

void AlphaManager::Reset() {
    IsEnable = Inverse = false;
    upCountMax = kDefaultUpCountMax;
    StopDownTime();
}

bool AlphaManager::IsTrained() { return QZController::checkData && !IsUntrained(QZController::checkData->mainEye); }

void AlphaManager::Up() {
    if (!IsTrained()) return;
    downTime_ = kDecaySeconds;
    // At the default of 10, nine right answers only count and the tenth raises the contrast. A
    // wrong answer in between leaves the count as it is.
    if (++upCount_ < upCountMax) return;
    upCount_ = 0;
    Raise();
}

void AlphaManager::Down() {
    if (!IsTrained()) return;
    downTime_ = kDecaySeconds;
    Lower();
}

void AlphaManager::UpAlpha() {
    Raise();
    SteroColor::ChangeAlpha();
}

void AlphaManager::DownAlpha() {
    Lower();
    SteroColor::ChangeAlpha();
}

void AlphaManager::StartDownTime() {
    isStartDownTime_ = true;
    downTime_ = kDecaySeconds;
}

void AlphaManager::StopDownTime() {
    isStartDownTime_ = false;
    downTime_ = kDecaySeconds;
}

std::string AlphaManager::OutputString() { return fmt::format("{}{}%", TrLabel("对比度"), Percent()); }

std::string AlphaManager::OutputLevelString() {
    // 20 % is level 1 and 100 % is (100 - 20) / 5 + 1 = 17; the integer division keeps 24 % at
    // level 1.
    return fmt::format("{}{}", TrLabel("难度等级"), (Percent() - kLowestPercent) / kPercentPerLevel + 1);
}

void AlphaManager::OnFrame() {
    if (!IsEnable) return;
    // Down refills the countdown, so silence costs one step per 10 s.
    if (isStartDownTime_ && (downTime_ -= Time::delta()) <= 0) Down();

    const bool namesLeft = mainEye_ == "左眼为主导眼" || mainEye_ == "左眼被抑制";
    const bool namesRight = mainEye_ == "右眼为主导眼" || mainEye_ == "右眼被抑制";
    if (namesLeft || namesRight) {
        // A verdict that names the left eye, as dominant or as suppressed, dims the right picture,
        // and Inverse swaps the two. With "右眼为主导眼" and Inverse false, the left gets Alpha and the
        // right 1.
        const bool dimsRight = namesLeft != Inverse;
        SteroColor::UserAlpha = true;
        SteroColor::LeftAlpha = dimsRight ? 1 : Alpha;
        SteroColor::RightAlpha = dimsRight ? Alpha : 1;
    } else if (IsUntrained(mainEye_)) {
        SteroColor::UserAlpha = false;
    }
    SteroColor::ChangeAlpha();
}

}  // namespace orvanta
