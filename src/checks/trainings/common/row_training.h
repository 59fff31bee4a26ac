#pragma once

#include "optotype.h"
#include "training.h"

namespace orvanta::trainings {

/// A training in which optotypes are read one after the other, by the pad or the arrow keys, and each row is timed.
/// `StartTrain` deals a new set of them.
class RowTraining : public Training {
protected:
    /// Adds the pad, and a marker that will stand `markerHeight` above the middle of an optotype's parent.
    void LayReading(Node canvas, float markerHeight, Color markerColor);
    /// Zeroes the rows' times and deals; the run's first tick comes at once.
    void BeginReading();
    /// Nothing stands for a time-out.
    void OnClickArrow(std::optional<kit::Direction> answer);
    void MarkOptotype(int index);
    void CloseRow() { passTime_.push_back(std::exchange(rowSeconds_, 0)); }
    /// The last line of the result.
    std::string MeanRowTimeText() const;

    virtual void Judge(bool right) = 0;
    virtual void ShowTiShiText() const = 0;
    virtual void OnTick() {}

    std::vector<Ref<Optotype>> optotypes_;
    int curIndex_ = 0;
    /// Seconds of each finished row, and of the present one.
    std::vector<int> passTime_;
    int rowSeconds_ = 0;

private:
    void OnFrame() override;
    void DaoJiShi(int secondsLeft);

    Node marker_;
};

}  // namespace orvanta::trainings
