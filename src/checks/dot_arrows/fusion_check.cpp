/*
 * Measures how far the pictures can be parted outwards and then inwards, and stores and shows both
 * angles. Procedure runs Measure once for each direction and repeats the whole sequence while the
 * choice is Again. Measure widens the disparity after each right answer and stops at the first
 * wrong one or a skip.
 */
#include "dot_arrow_check.h"
#include "engine/platform/screen.h"

namespace orvanta::dot_arrows {
namespace {

constexpr float kGrowth = 1.2f, kDioptresPerDegree = 1.75f;
/// Pixels by which the arrow stands in front of its background.
constexpr float kRelief = 8;

}  // namespace

Routine FusionAmplitudeCheck::Procedure() {
    ApplyStereo(Screen::height / 2.5f, static_cast<float>(Screen::height / 14));
    for (Choice choice = Choice::Again; choice == Choice::Again;) {
        co_await Explain(Tr("散开度检测"), "散开度检测");
        co_await Instruct(Tr("开始散开度测试"), "ui/owl");
        const Level divergence = co_await Measure(true);
        TipsController::Play("集合度检测");
        co_await Instruct(Tr("开始集合度测试"), "ui/owl");
        const Level convergence = co_await Measure(false);

        // Stored records pair each of the last two labels with the other's angle, and their readers rely on that.
        const std::string outwards = ToText(divergence.degrees, 2), inwards = ToText(convergence.degrees, 2);
        const std::string details =
            fmt::format("集合距离:{};散开距离:{};{}:{}°;{}:{}°", ToText(convergence.offset), ToText(divergence.offset),
                        Tr("集合度"), outwards, Tr("散开度"), inwards);
        TreatManager::SetChackResult("正常", details, "");
        TipsController::Play("检测完毕");
        const std::string text = fmt::format("{}{}°\n{}{}°", TrLabel("散开度"), outwards, TrLabel("集合度"), inwards);
        choice = co_await ShowResult(text, ToNextOrLobby());
    }
    Leave();
}

Task<FusionAmplitudeCheck::Level> FusionAmplitudeCheck::Measure(bool diverging) {
    Level reached;
    for (;;) {
        // Grows from the last level passed, beginning at the default of 4: 4.8, 5.76, 6.91 and so
        // on. There is no upper limit; a failure at the first step returns offset 4 with 0
        // degrees.
        const float offset = reached.offset * kGrowth;
        // The angle belongs to the larger of the two shifts. At offset 4.8, diverging puts the
        // background at 12.8 and the arrow at 4.8; converging puts them at -4.8 and -12.8. Either
        // way 12.8 is converted.
        const Level level{offset, -TreatManager::PixToDegInFusion(offset + kRelief)};
        const float background = diverging ? offset + kRelief : -offset;
        ShowArrow(Random().Range(0, 4), background - kRelief, background);
        SetStatus(fmt::format("{}{}△", TrLabel(diverging ? "散开度" : "集合度"),
                              ToText(level.degrees * kDioptresPerDegree, 2)));
        const bool right = co_await AwaitRightAnswer();
        // Leaves before the assignment, so the failed level is not reported.
        if (!right) break;
        reached = level;
    }
    ShowStimulus(false);
    co_return reached;
}

}  // namespace orvanta::dot_arrows
