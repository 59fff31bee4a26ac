#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace orvanta {

/// Shows and hides a part of the frame, and reads like a flag: `UI->EnableTimeText = false`. Without parts it does
/// nothing and reads as false.
class FrameSwitch {
public:
    /// What is shown and hidden together.
    std::vector<Node> parts;
    /// When set and false, the parts stay hidden whatever is asked.
    std::function<bool()> available;

    FrameSwitch() = default;
    FrameSwitch(const FrameSwitch&) = delete;

    void operator=(bool shown) {
        for (Node part : parts) part.SetActive(shown && Available());
    }
    operator bool() const { return Available() && !parts.empty() && parts.front().activeSelf(); }

private:
    bool Available() const { return !available || available(); }
};

}  // namespace orvanta
