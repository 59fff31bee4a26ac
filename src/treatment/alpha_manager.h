#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orvanta {

/// The contrast trainer of simultaneous vision. It dims one eye's picture, and the patient's answers move the contrast.
/// With the verdict "正常" or "斜视" nothing is dimmed and answers change nothing.
class AlphaManager : public Component {
public:
    static constexpr int kDefaultUpCountMax = 10;

    static inline Ref<AlphaManager> _Instance;
    static inline bool IsEnable = false;
    /// The contrast of the dimmed eye; the steps keep it within 0.2..1.
    static inline float Alpha = 0;
    /// Dims the other eye instead.
    static inline bool Inverse = false;

    /// The right answers that raise the contrast by a step.
    static inline int upCountMax = kDefaultUpCountMax;

    /// Starts from `QZController::checkData`.
    static void Init();
    /// Switches the trainer off and puts back what a game may have changed.
    static void Reset();

    /// A right and a wrong answer.
    static void Up();
    static void Down();
    /// One step by hand.
    static void UpAlpha();
    static void DownAlpha();
    /// From now on, every 10 s without an answer count as a wrong one.
    static void StartDownTime();
    static void StopDownTime();

    /// False when the last check found no eye to train.
    static bool IsTrained();
    static std::string OutputString();
    static std::string OutputLevelString();

private:
    void OnCreated() override;
    void OnFrame() override;

    static inline std::string mainEye_;
    static inline int upCount_ = 0;
    static inline float downTime_ = 0;
    static inline bool isStartDownTime_ = false;
};

}  // namespace orvanta
