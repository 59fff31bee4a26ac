/*
 * Finds the smallest step in depth between arrow and background at which the arrow's direction is
 * still answered right. Measure moves the arrow's offset towards the background's until an answer
 * fails or the screen can show no smaller difference. Procedure stores and shows the last offset
 * passed, and repeats while the choice is Again.
 */
#include "checks/common/stereopsis_constants.h"
#include "core/dialogs/message_box.h"
#include "dot_arrow_check.h"
#include "engine/platform/screen.h"

namespace orvanta::dot_arrows {
namespace {

/// The smallest step that the screen can show: it moves one eye's picture by a pixel.
constexpr float kStep = 0.5f;

float ArcSeconds(float offset) { return TreatManager::UnitToDegInStero(offset, StereopsisCheck::OFFSET_BG); }
std::string Label(float offset) { return TreatManager::DegToStringInStero(ArcSeconds(offset)); }

}  // namespace

Routine StereopsisThresholdCheck::Procedure() {
    ApplyStereo(0.6f * Screen::height, 0);
    const Countdown countdown;  // the last check of a run leads to the lobby too
    for (Choice choice = Choice::Again; choice == Choice::Again;) {
        co_await Explain(Label(StereopsisCheck::OFFSET_START), "立体视检测");
        const std::optional<float> reached = co_await Measure();

        std::string text = TrLabel("立体视") + Tr("不存在"), details = "视差:0;视差:0";
        // Empty when the very first arrow was missed or skipped; the zeros above are then stored.
        // Offsets are negative here, so the stored disparity is negated.
        if (reached) {
            text = Label(*reached);
            details = fmt::format("视差:{};视差:{}″", ToText(-*reached, 2), ToText(ArcSeconds(*reached), 2));
        }
        TreatManager::SetChackResult("正常", details, "");
        TipsController::Play("检测完毕");
        choice = co_await ShowResult(text, countdown);
    }
    Leave();
}

/// Never the same twice in a row.
int StereopsisThresholdCheck::NextDirection() const {
    const int code = Random().Range(0, 4);
    // A repeat becomes the next direction clockwise: 2 turns into 1, and 0 into 3. This must run
    // before ShowArrow overwrites tempAnswer_.
    return code == tempAnswer_ ? (code + 3) % 4 : code;
}

Task<std::optional<float>> StereopsisThresholdCheck::Measure() {
    std::optional<float> reached;
    for (float offset = StereopsisCheck::OFFSET_START;; offset += kStep) {
        // With a start of -10 and a background of -6, the levels run from -10 to -6.5; at -6 the
        // arrow would no longer differ from its background.
        if (std::abs(offset) - std::abs(StereopsisCheck::OFFSET_BG) < kStep) {
            ShowStimulus(false);
            const auto box = MessageBox::ShowMessageBox("已超出当前显示器的显示范围，检测自动结束");
            // Waits until the message is closed, so the result does not appear over it.
            co_await Until([&box] { return !box; });
            break;
        }
        ShowArrow(NextDirection(), offset, StereopsisCheck::OFFSET_BG);
        SetStatus(Label(offset));
        const bool right = co_await AwaitRightAnswer();
        if (!right) break;
        reached = offset;
    }
    ShowStimulus(false);
    co_return reached;
}

}  // namespace orvanta::dot_arrows
