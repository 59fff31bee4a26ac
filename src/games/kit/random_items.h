#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orvanta::kit {

/// Shows a chosen object among seven others, drawn at random.
class RandomItemShow : public Component {
public:
    std::vector<Node> list_gos;
    /// What is shown, ascending.
    std::vector<int> list_showIndex;

    /// `index` counts from 1. Of fewer than eight objects all are shown.
    void RePlayShowItem(int index);
};

}  // namespace orvanta::kit
