#pragma once

#include "core/localisation/tips_controller.h"
#include "engine/base/strings.h"

namespace orvanta::trainings {

/// The answers of a run.
struct Tally {
    int inputCount = 0, wrongCount = 0;

    void Count(bool right) {
        ++inputCount;
        wrongCount += !right;
    }
    int rightCount() const { return inputCount - wrongCount; }
    /// In per cent.
    float accuracy() const { return inputCount == 0 ? 0 : 100.f * rightCount() / inputCount; }

    std::string InputText() const { return Tr("按键总次数：{0}次", inputCount); }
    std::string WrongText() const { return Tr("按键错误次数：{0}次", wrongCount); }
    /// How the result of a training with one optotype begins.
    std::string ResultHead() const {
        return Tr("游戏结束") + " \n " + Tr("总正确率：{0}%", inputCount == 0 ? "0" : ToText(accuracy(), 1)) + " \n";
    }
};

}  // namespace orvanta::trainings
