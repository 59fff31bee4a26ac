#pragma once

namespace orvanta::kit {

/// Time added up frame by frame, that tells when a period ends: what lies beyond the end is dropped and the next
/// period starts afresh, so that a long frame delays what follows rather than making it come twice.
struct Interval {
    float elapsed = 0;

    /// Adds `seconds`; true when that ends a period of `period` seconds.
    bool Tick(float seconds, float period = 1) {
        elapsed += seconds;
        if (elapsed < period) return false;
        elapsed = 0;
        return true;
    }
    void Restart() { elapsed = 0; }
};

}  // namespace orvanta::kit
