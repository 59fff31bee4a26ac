#pragma once

namespace orvanta {

struct FilePath {
    /// The training clock runs. Games raise and lower it through `QZController::StartTime` and `StopTime`.
    static inline bool IsPLAY = false;
};

}  // namespace orvanta
