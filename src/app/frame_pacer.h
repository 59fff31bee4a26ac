#pragma once

#include <algorithm>

namespace orvanta {

/// Gives logic 60 frames for each second of real time, however fast the display is. Times are seconds.
class FramePacer {
public:
    static constexpr double kFrame = 1.0 / 60;
    /// Beyond this many frames, lost time stays lost.
    static constexpr int kMaxCatchUp = 20;

    explicit FramePacer(double now) : next_(now) {}

    /// How many frames to run before the next drawing.
    int TakeDueFrames(double now) {
        if (now < next_) return 0;
        const double due = (now - next_) / kFrame + 1;
        const int frames = static_cast<int>(std::min<double>(due, kMaxCatchUp));
        next_ = std::max(next_ + frames * kFrame, now);
        return frames;
    }
    /// Time that is not to be caught up.
    void Drop(double seconds) { next_ += seconds; }
    double nextFrameAt() const { return next_; }

    /// Whether to draw now, to draw at most `perSecond` times a second (0: after every batch of frames). Half a frame
    /// of leeway keeps a rate of 60 from losing drawings to the scheduler's jitter.
    bool TakeDrawing(double now, int perSecond) {
        if (perSecond > 0 && now < lastDrawing_ + 1.0 / perSecond - kFrame / 2) return false;
        lastDrawing_ = now;
        return true;
    }

private:
    double next_;
    double lastDrawing_ = -1e9;
};

}  // namespace orvanta
