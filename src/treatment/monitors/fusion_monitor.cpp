/*
 * Builds the rows that show, and in part edit, the live fields of the vergence trainer's
 * MoveManager. Monitor makes a SlidePanel and fills its grid; each MonitorRow calls its reading
 * function on each frame, and Edits adds a slider bound to the same field. The rows hold
 * references to those fields, so the MoveManager must exist before the panel is built and outlive
 * it.
 */
#include "treatment/monitors/fusion_monitor.h"

#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "engine/base/strings.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "treatment/monitors/slide_panel.h"
#include "treatment/qz_controller.h"

namespace orvanta {
namespace {

using namespace widgets;

constexpr float kWidth = 448, kLineHeight = 40, kSliderHeight = 56;
constexpr float kMaxSpeed = 200, kMaxLimit = 1000;

// Indexed by the number of move.state, so the order must follow that enumeration.
constexpr const char* kStateTexts[] = {"等待", "散开,正在远离", "正在,正在远离", "悬停",
                                       "悬停", "散开,正在靠近", "集合,正在靠近", "结束"};
constexpr const char* kModelTexts[] = {"未知", "散开", "集合", "散开/集合"};

std::string Amount(float value, std::string_view unit) { return ToText(value, 2) + Tr(unit); }
std::string Times(int count) { return Tr("{}次", count); }

std::string Named(std::span<const char* const> texts, auto value, const char* otherwise) {
    // The cast turns a negative value into a huge index, so one comparison catches both ends of
    // the range.
    const auto index = static_cast<size_t>(value);
    return Tr(index < texts.size() ? texts[index] : otherwise);
}

/// One line of the monitor, rewritten every frame.
class MonitorRow : public Component {
public:
    // Must be set before the first frame, because calling an empty std::function throws.
    std::function<std::string()> reading;

    /// Adds a slider that edits a number, a flag or an enumeration, and follows it.
    template <class T>
    void Edits(T& field, float min, float max) {
        // The height is 40 + 56 - 12 = 84, a little less than the line and the slider together.
        node().Size(kWidth, kLineHeight + kSliderHeight - 12);
        Slider& slider = SliderBar(node(), "Slider", {0, -6, kWidth, kSliderHeight, anchor::kBottom});
        slider.handle.SetScale(0.65f);
        slider.minValue = min;
        slider.maxValue = max;
        // A flag's slider has to snap to 0 or 1, because a cast of 0.3 to bool gives true. An
        // enumeration's slider moves freely and the cast drops the fraction: 2.9 selects value 2.
        slider.wholeNumbers = std::same_as<T, bool>;
        // Added after the range is set, so that setting the range cannot write to the field.
        slider.onValueChanged.Add([&field](float value) {
            if constexpr (std::is_enum_v<T>) {
                field = static_cast<T>(static_cast<int>(value));
            } else {
                field = static_cast<T>(value);
            }
        });
        // Called on each frame, so the slider also shows changes that the trainer makes itself.
        follow_ = [&field, &slider] { slider.value = static_cast<float>(field); };
    }

private:
    void OnFrame() override {
        // Finds the label by the name that Monitor's row gives it; the two must stay the same.
        node().Find("TextNum").Get<Text>().text = reading();
        if (follow_) follow_();
    }

    std::function<void()> follow_;
};

void Monitor(Node root, bool full) {
    auto& panel = root.Add<SlidePanel>();
    panel.BuildPanel();
    // Returns the new row by reference, so that Edits can be chained to it and works on the
    // component itself, not on a copy.
    const auto row = [&panel](const char* name, const char* title, std::function<std::string()> reading) -> auto& {
        Node line = Group(panel.grid, name, {0, 0, kWidth, kLineHeight});
        Label(line, "Title", title, {0, 0, 180, kLineHeight, anchor::kTopLeft}, {.size = 22, .align = Align::Left});
        Label(line, "TextNum", "", {0, 0, 260, kLineHeight, anchor::kTopRight}, {.size = 22, .align = Align::Right});
        auto& made = line.Add<MonitorRow>();
        made.reading = std::move(reading);
        return made;
    };
    // Captures the fields themselves, so each call reads their current values. A temporary passed
    // here would be gone by the first reading.
    const auto pair = [](const float& first, const float& second, const char* unit) {
        return [&first, &second, unit] { return Amount(first, unit) + "  " + Amount(second, unit); };
    };
    const auto amount = [](const float& value, const char* unit) {
        return [&value, unit] { return Amount(value, unit); };
    };

    MoveManager& move = *QZController::Instance->move;
    row("RowShow1", "偏移/背景", pair(move.offset, move.offsetBG, "像素"));
    row("RowShow2", "悬停时间", pair(move.stopTime, move.stopTimeCount, "秒"));
    row("RowShow3", "步长", pair(move.fusionOpticDispersion, move.fusionVisualSet, "像素"));
    row("RowShow4", "答对/答错",
        [&move] { return fmt::format("{}|{}  {}", move.rt0, move.rt1, Times(move.wrongCount)); });
    row("RowShow5", "升级所需", [&move] { return fmt::format("{}|{}", move.maxRT0, move.maxRT1); });
    row("Row6", "暂停开关", [&move] { return Tr(move.pause ? "暂停中..." : "运行中..."); }).Edits(move.pause, 0, 1);
    row("Row7", "手动速度", amount(move.speed, "像素/秒")).Edits(move.speed, 0, kMaxSpeed);
    if (full) {
        row("RowSpeed0", "散开速度", amount(move.speed_polymerization, "像素/秒"));
        row("RowSpeed1", "集合速度", amount(move.speed_dispersed, "像素/秒"));
    }
    // As in AdjuectData, polymerization is the divergence side and dispersed the convergence side.
    row("Row8", "散开上限", amount(move.max_polymerization, "像素")).Edits(move.max_polymerization, 0, kMaxLimit);
    row("Row9", "集合上限", amount(move.max_dispersed, "像素")).Edits(move.max_dispersed, 0, kMaxLimit);
    row("Row10", "运动状态", [&move] { return Named(kStateTexts, move.state, ""); }).Edits(move.state, 0, 7);
    // The slider starts at 1, so it cannot select "未知".
    row("Row11", "计分方向", [&move] { return Named(kModelTexts, move.model, "未知"); }).Edits(move.model, 1, 3);
    row("Row12", "控制方式", [&move] { return Tr(move.isAuto ? "自动" : "手动"); }).Edits(move.isAuto, 0, 1);
    row("Row13", "上限倍数", amount(move.scale, ""));
    if (full) {
        row("smile_sankai", "散开回合", [&move] { return Times(move.smile_sankai); });
        row("smile_jihe", "集合回合", [&move] { return Times(move.smile_jihe); });
    }
}

}  // namespace

void FusionMonitorTemplate(Node root) { Monitor(root, true); }
void DebuggerPanelTemplate(Node root) { Monitor(root, false); }

}  // namespace orvanta
