#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace orvanta {

/// Where the patient looks, as an eye tracker outside the application reports it, and the ring that shows it.
class QZEyeTracer : public Component {
public:
    struct TracerCtx {
        /// The tracker is following the eyes, so the gaze presses buttons.
        bool isTrace;
    };

    static inline bool IsUseEyeTracering = false;
    static inline TracerCtx ctx{};
    /// Screen pixels from the bottom left.
    static inline float tracerX = 0, tracerY = 0;
    /// The dwell ring is shown at the gaze point. Games that play by gaze clear it, and the frame's reset sets it.
    static inline bool IsShowRing = false;
    /// Takes the place of `SetRingColorDefault` when it is set.
    static inline std::function<Color()> SetRingColor;

    /// The template, for the persistent root.
    static void Build(Node root);
    /// What a tracker calls for every gaze point. The first switches gaze input on.
    static void Report(Vec2 point);
    /// From white to green as a dwell on a button fills.
    static Color SetRingColorDefault();
    static void OpenSettingPanel();

private:
    void OnCreated() override { _instance = this; }
    void OnLateFrame() override;

    static inline Ref<QZEyeTracer> _instance;
    Node ring_, settingPanel_;
};

}  // namespace orvanta
