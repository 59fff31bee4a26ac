/*
 * Lets the patient read rows of nine optotypes whose tiles belong to the leading eye, the
 * suppressed eye or both. StartTrain paints a row from the chosen eye and the current brightness,
 * and Judge takes the answers one at a time. An optotype has to be read correctly before the next
 * is marked, so errors pile up on the spot. At the end of a row the errors decide how bright the
 * leading eye's optotypes are in the next one.
 */
#include "common/row_training.h"
#include "common/tally.h"
#include "engine/base/log.h"

namespace orvanta::trainings {
namespace {

using namespace widgets;

constexpr int kRowLength = 9, kBrightest = 5, kMark = 46;

/// Along the row the tiles take these roles in turn: the colour of the leading eye, that of the suppressed eye, and
/// white for both.
enum class Role { Dimmed, Suppressed, White };
// Tiles 0, 3 and 6 are dimmed, 1, 4 and 7 go to the suppressed eye, and 2, 5 and 8 are white. The
// cast relies on the order of Role.
constexpr Role RoleAt(int index) { return Role{index % 3}; }

/// A row of optotypes on red, green and white tiles. Those of the leading eye are dimmed while the other eye fails.
class HongLvShiBiaoManager : public RowTraining {
    void Lay(Node canvas) override {
        AddMusic("music/breeze");
        Backdrop(canvas, "night");
        for (int i = 0; i < kRowLength; ++i) {
            const Node tile = Box(canvas, "Tile", {(i - kRowLength / 2) * 185.f, 70, 160, 116}, colors::kWhite).node();
            optotypes_.emplace_back(Picture(tile, "Optotype", "e_black", {0, 0, 25, 25}).node().Add<Optotype>());
            optotypes_.back()->SetShiBiaoScale(kMark);
        }
        AddChoice({"绿色抑制", "红色抑制"});
        LayReading(canvas, 60, colors::kWhite);
    }

    bool greenIsSuppressed() const { return choice() == 0; }
    // With green suppressed the leading eye has the red tiles; with red suppressed the suppressed
    // eye has them. A white tile is not red in either case.
    bool IsRed(int index) const { return RoleAt(index) == (greenIsSuppressed() ? Role::Dimmed : Role::Suppressed); }

    void BeginRun() override {
        TipsController::Play("请按箭头所指视标的缺口方向");
        liangDu_ = kBrightest;
        red_ = green_ = {};
        BeginReading();
    }

    void StartTrain() override {
        rowErrors_ = 0;
        for (int i = 0; i < kRowLength; ++i) {
            Optotype& optotype = *optotypes_[i];
            optotype.Tumble();
            // Only the leading eye's optotypes lose opacity: level 4 of 5 gives 0.8.
            optotype.image().color.a = RoleAt(i) == Role::Dimmed ? static_cast<float>(liangDu_) / kBrightest : 1;
            optotype.node().parent().Get<Image>().color = RoleAt(i) == Role::White ? colors::kWhite
                                                          : IsRed(i)               ? colors::kRed
                                                                                   : colors::kGreen;
        }
        MarkOptotype(0);
    }

    void Judge(bool right) override {
        (IsRed(curIndex_) ? red_ : green_).Count(right);
        if (!right) return Miss();
        if (curIndex_ + 1 < kRowLength) return MarkOptotype(curIndex_ + 1);

        // Nine or more errors dim by one level, a faultless row brightens by one, and one to eight
        // errors leave the level alone.
        if (rowErrors_ >= kRowLength) liangDu_ = std::max(liangDu_ - 1, 1);
        if (rowErrors_ == 0) liangDu_ = std::min(liangDu_ + 1, kBrightest);
        // A row finished while rowSeconds_ is still 0 is left out of the row times.
        if (rowSeconds_ != 0) CloseRow();
        StartTrain();
    }

    void Miss() {
        // Outside the suppressed eye's tiles a miss turns the optotype, so the next try has to be
        // read afresh. On the suppressed eye's tiles it stays as it is, and from the second miss
        // on the patient is told which colour to watch.
        if (RoleAt(curIndex_) != Role::Suppressed)
            optotypes_[curIndex_]->Tumble();
        else if (++suppressedErrors_ >= 2)
            TipsController::Play(greenIsSuppressed() ? "眨眨眼，注意看绿色的视标" : "眨眨眼，注意看红色的视标");
        // A row counts no more errors than optotypes have been reached.
        if (curIndex_ < rowErrors_) return;
        ++rowErrors_;
        Log::Error("错误++");
    }

    void ShowTiShiText() const override {
        const char* pattern = greenIsSuppressed()
                                  ? "视标:{0} 亮度:{1}级 红色按键:{2}次/错误:{3}次 绿色(抑制)按键:{4}次/错误:{5}次"
                                  : "视标:{0} 亮度:{1}级 红色(抑制)按键:{2}次/错误:{3}次 绿色按键:{4}次/错误:{5}次";
        // The presses shown for each colour are the right ones; wrong ones have a number of their
        // own.
        ShowStatus({Tr(pattern, ToText(kMark / 10.f), liangDu_, red_.rightCount(), red_.wrongCount, green_.rightCount(),
                       green_.wrongCount)});
    }

    void GameResult() override {
        // Built from the raw counts, so that the colour with more answers weighs more than it
        // would in a mean of two rates.
        const Tally all{red_.inputCount + green_.inputCount, red_.wrongCount + green_.wrongCount};
        std::string text = Tr("总正确率：{0}%", ToText(all.accuracy(), 2)) + "\n" +
                           Tr("双眼亮度对比等级：初始{0}级/结束{1}级", kBrightest, liangDu_) + "\n" +
                           Tr("每行通过视标时间");
        for (size_t i = 0; i < passTime_.size(); ++i) text += Tr("第{0}行({1}S)", i + 1, passTime_[i]) + " ";
        ShowResult(text + MeanRowTimeText(), ResultPlace::Alone);
    }

    /// Answers on white tiles count with green.
    Tally red_, green_;
    int liangDu_ = kBrightest, rowErrors_ = 0;
    /// Since the screen was made.
    int suppressedErrors_ = 0;
};

const RegisterScene kScene("red_green_rows", Training::Scene<HongLvShiBiaoManager>);

}  // namespace
}  // namespace orvanta::trainings
