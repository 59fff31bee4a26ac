#pragma once

#include <functional>

#include "tools/drive/driver.h"

namespace orvanta {

/// Whether bars of strong contrast move in the screen's left margin. The stage's first pattern has no bars, so this
/// may step for a quarter of a minute; `meanwhile` may keep a game going, a tenth of a second at a time.
inline bool ShowsGratings(Driver& driver, const std::function<void()>& meanwhile = {}) {
    const auto step = [&](float seconds) {
        if (!meanwhile) return driver.Step(seconds);
        constexpr float kPart = 0.1f;
        for (float done = 0; done < seconds; done += kPart) {
            meanwhile();
            driver.Step(kPart);
        }
    };
    const auto margin = [] {
        const Bitmap shot = Driver::Shot();
        std::vector<int> light;
        for (int y = shot.height() / 4; y < shot.height() * 3 / 4; y += 4)
            for (int x = 0; x < shot.width() / 12; x += 4)
                light.push_back(shot.At(x, y).r + shot.At(x, y).g + shot.At(x, y).b);
        return light;
    };
    constexpr int kStrongContrast = 200;
    for (int look = 0; look < 5; ++look, step(3.7f)) {
        const std::vector<int> before = margin();
        step(0.3f);
        if (std::ranges::max(before) - std::ranges::min(before) > kStrongContrast && margin() != before) return true;
    }
    return false;
}

}  // namespace orvanta
