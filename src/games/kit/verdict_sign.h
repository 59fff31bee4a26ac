#pragma once

#include "engine/scene/component.h"

namespace orvanta::kit {

/// Answers with a sound, and with a tick or a cross that stays for 2 s. Unlike `ShowVerdict`, which floats up from
/// what was answered and goes by itself, this is one sign in a fixed place: it keeps its two marks and shows only the
/// last answer.
class VerdictSign : public Component {
public:
    /// By default at the left edge of the canvas.
    static VerdictSign& Add(Node canvas, Vec2 position = {-820, 0});

    Node correctImg, wrongImg;

    void Show(bool right);
};

}  // namespace orvanta::kit
