/*
 * Has the patient read groups of ten optotypes, two rows of five, while the lens to be worn grows
 * stronger with good reading. StartTrain deals a group, and each answer arrives in Judge, which
 * marks the next optotype, closes a row after the fifth and deals again after the tenth. Silence
 * is turned into a wrong answer by OnTick. Each of the two lenses keeps its own power and row
 * counts, so that alternating between them mixes up neither.
 */
#include "common/row_training.h"
#include "common/tally.h"
#include "engine/base/log.h"

namespace orvanta::trainings {
namespace {

using namespace widgets;

constexpr int kRowLength = 5, kGroupLength = 10, kMark = 37;
constexpr int kTicksToTimeOut = 5, kErrorsOfBadRow = 2, kGoodRowsPerStep = 10;
constexpr float kPowerStep = 0.5f;

/// In the order of the drop-down.
enum class Mode { Plus, Minus, InTurn };

// The limit does double duty: its sign also gives the direction in which the power moves.
struct ReadingLens {
    float power, limit;  ///< dioptres
    int rowErrors = 0, goodRows = 0;

    // A single error still leaves a row good; two set the count of good rows back to 0. The tenth
    // good row in succession moves the power by half a dioptre, -0.5 to -1 for the minus lens.
    // Halves are exact in a float, so the comparison with the limit holds.
    void CloseRow() {
        goodRows = rowErrors < kErrorsOfBadRow ? goodRows + 1 : 0;
        Log::Info(fmt::format("HangErrorCount:{} HangShu:{}", rowErrors, goodRows));
        rowErrors = 0;
        if (goodRows < kGoodRowsPerStep) return;
        goodRows = 0;
        if (power != limit) power += std::copysign(kPowerStep, limit);
    }
};

/// Groups of optotypes read through a lens that gets stronger after ten good rows.
class JinPianYueDuManager : public RowTraining {
    void Lay(Node canvas) override {
        AddMusic("music/meadow");
        Backdrop(canvas, "backdrops/meadow");
        const Node page = Panel(canvas, "Page", {-110, 55, 1240, 680}, palette::kWhite);
        for (int i = 0; i < kGroupLength; ++i) {
            // Tile 7, for example, is third in the second row: x = (7 % 5 - 2) * 230 = 0, y =
            // -200.
            const Place place{(i % kRowLength - 2) * 230.f, i < kRowLength ? 110.f : -200.f, 190, 190};
            const Node tile = Box(page, "Tile", place, palette::kMist).node();
            optotypes_.emplace_back(Picture(tile, "Optotype", "e", {0, 0, 7, 7}).node().Add<Optotype>());
            optotypes_.back()->SetShiBiaoScale(kMark);
        }
        // The order has to match Mode, which is made straight from the index of the choice.
        AddChoice({"正镜片", "负镜片", "正负镜片交替"});
        LayReading(canvas, 120, palette::kOrange);
    }

    bool usesMinus() const { return Mode{choice()} == Mode::InTurn ? minusIsUp_ : Mode{choice()} == Mode::Minus; }

    void BeginRun() override {
        plus_ = {.power = 0.5f, .limit = 3};
        minus_ = {.power = -0.5f, .limit = -8.5f};
        tally_ = {};
        // GameResult pairs these with passTime_ by index, so powers of an earlier run must not
        // stay in front.
        rowPowers_.clear();
        idleTicks_ = 0;
        BeginReading();
    }

    void StartTrain() override {
        // Black again, because Judge leaves missed optotypes red.
        for (const auto& optotype : optotypes_) {
            optotype->Tumble();
            optotype->image().color = colors::kBlack;
        }
        MarkOptotype(0);
    }

    // Compares before it counts: after an answer the sixth silent tick is the first to count as
    // wrong. Judge then sets the count to 0 and the line below makes it 1, so further misses
    // follow every five ticks, at 11, 16, 21 and so on.
    void OnTick() override {
        if (idleTicks_ == kTicksToTimeOut) OnClickArrow(std::nullopt);
        ++idleTicks_;
    }

    // A wrong answer moves on as a right one does, so a group takes ten answers in any case.
    void Judge(bool right) override {
        ReadingLens& lens = usesMinus() ? minus_ : plus_;
        tally_.Count(right);
        idleTicks_ = 0;
        if (!right) {
            ++lens.rowErrors;
            optotypes_[curIndex_]->image().color = colors::kRed;
        }
        const int next = curIndex_ + 1;
        if (next % kRowLength == 0) {
            CloseRow();
            // Stored before lens.CloseRow() can raise the power, so that the row is reported with
            // the lens it was read through. The CloseRow() above is the training's own, not the
            // lens's.
            rowPowers_.push_back(lens.power);
            lens.CloseRow();
        }
        if (next < kGroupLength) return MarkOptotype(next);
        // Flips in every mode, but usesMinus() looks at it only when the lenses take turns.
        minusIsUp_ = !minusIsUp_;
        StartTrain();
    }

    void ShowTiShiText() const override {
        ShowStatus(
            {Tr("镜片等级:{0}D 视标大小:{1} 按键:{2}次 错误按键:{3}次", ToText((usesMinus() ? minus_ : plus_).power),
                ToText(kMark / 10.f), tally_.inputCount, tally_.wrongCount)});
    }

    void GameResult() override {
        std::string text = Tr("总正确率：{0}%", ToText(tally_.accuracy(), 2)) + "\n" + Tr("每行通过视标时间") + ": \n";
        for (size_t i = 0; i < passTime_.size(); ++i)
            text += Tr("{0}D第{1}行({2}S)", ToText(rowPowers_[i]), i + 1, passTime_[i]) + " ";
        ShowResult(text + MeanRowTimeText(), ResultPlace::Alone);
    }

    ReadingLens plus_{}, minus_{};
    /// Flips with every group, and outlasts a restart.
    bool minusIsUp_ = false;
    Tally tally_;
    std::vector<float> rowPowers_;
    int idleTicks_ = 0;
};

const RegisterScene kScene("lens_reading", Training::Scene<JinPianYueDuManager>);

}  // namespace
}  // namespace orvanta::trainings
