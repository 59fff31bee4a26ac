/*
 * Drives a reading run: pad, keys and time-outs all end in `OnClickArrow`, which compares the
 * answer with the marked optotype and leaves the consequences to `Judge`. The clock's ticks time
 * the present row until `CloseRow` stores it.
 */
#include "row_training.h"

#include <numeric>

#include "engine/base/log.h"

namespace orvanta::trainings {
namespace {

using kit::Direction;

/// In the order of the direction codes in the log.
constexpr std::pair<Key, Direction> kKeys[] = {{Key::Up, Direction::Up},
                                               {Key::Down, Direction::Down},
                                               {Key::Left, Direction::Left},
                                               {Key::Right, Direction::Right}};

int CodeOf(std::optional<Direction> answer) {
    // An empty answer equals no direction, so the search runs to the end; the check below turns
    // that into -1.
    const auto* found = std::ranges::find_if(kKeys, [&](const auto& key) { return key.second == answer; });
    return answer ? static_cast<int>(found - kKeys) : -1;
}

}  // namespace

void RowTraining::LayReading(Node canvas, float markerHeight, Color markerColor) {
    marker_ = widgets::Group(canvas, "Marker", {0, markerHeight, 0, 0});
    widgets::Picture(marker_, "Arrow", "icons/arrow_down", {0, 0, 76, 76}, markerColor)
        .node()
        .SetPivot(anchor::kBottom);
    AddArrowPad([this](Direction pressed) { OnClickArrow(pressed); });
    clock().onTick.Add([this](int secondsLeft) { DaoJiShi(secondsLeft); });
}

void RowTraining::BeginReading() {
    passTime_.clear();
    rowSeconds_ = 0;
    StartTrain();
    ShowTiShiText();
    DaoJiShi(kRunSeconds);
}

// Also called directly by `BeginReading`, so a row's count starts at 1. The run finishes on the
// tick with one second left.
void RowTraining::DaoJiShi(int secondsLeft) {
    ++rowSeconds_;
    secondsLeft > 1 ? OnTick() : Finish();
}

void RowTraining::OnFrame() {
    for (const auto& [key, direction] : kKeys)
        if (Input().KeyDown(key)) return OnClickArrow(direction);
}

void RowTraining::OnClickArrow(std::optional<Direction> answer) {
    if (!running()) return;
    Log::Info("OnClickArrow: " + ToText(CodeOf(answer)));
    // Settled before `Judge`, which may mark another optotype. An empty answer compares unequal
    // and so counts as wrong.
    const bool right = answer == optotypes_[curIndex_]->direction();
    ShowVerdict(right);
    Judge(right);
    ShowTiShiText();
}

void RowTraining::MarkOptotype(int index) {
    curIndex_ = index;
    // Keeping the local position puts the marker at the same height above its new parent.
    marker_.SetParent(optotypes_[index]->node().parent(), Keep::Local);
}

std::string RowTraining::MeanRowTimeText() const {
    const float total = std::accumulate(passTime_.begin(), passTime_.end(), 0.f);
    // Only closed rows count: 12 and 15 seconds give 13.5, and no row gives 0.
    return "\n" + Tr("平均每行视标通过时间:{0}", ToText(passTime_.empty() ? 0 : total / passTime_.size(), 1));
}

}  // namespace orvanta::trainings
