#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "mainscene/frame/frame_actions.h"

namespace orvanta {

/// The parts of the frame that a game's template asks for.
class FrameFacade : public Component, public FrameActions {
public:
    bool EnableTipsPanel = false, EnableRankPanel = false, EnableCloseBtn = false, EnableStopTips = false;
    bool EnableTimeText = false, EnableScoreText = false, EnableGuanKaText = false;

protected:
    void SetSwitches(bool isEnable);
    void ApplySlots() const;
    void ApplyButtons() const;
};

/// When created, it shows the frame with all its buttons and starts the training clock. A game that derives from it
/// and has its own `OnCreated` calls `Init` there.
class UIAction : public FrameFacade {
public:
    /// Shows the frame with all its buttons and the slots asked for; a score slot starts at 0.
    void Init();
    /// Sets every switch and applies it.
    void SetAllEnables(bool isEnable);
    /// Stops the training clock.
    void EndTime();

protected:
    void OnCreated() override;
};

/// When created, it shows the frame with only the parts asked for, and the music switch.
class UIFrameEventAction : public FrameFacade {
public:
    /// Starts the training clock when created.
    bool AotoStartTime = false;

    /// A facade without an object: set its switches and call `Init`.
    static std::unique_ptr<UIFrameEventAction> Load();

    void Init();
    /// Also switches the arrow pad and the frame's `IsActiveJoyStick`.
    void SetAllEnables(bool isEnable);
    void Hide();

private:
    void OnCreated() override;
};

}  // namespace orvanta
