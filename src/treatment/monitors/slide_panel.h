#pragma once

#include "engine/scene/component.h"

namespace orvanta {

/// A monitor that slides in from the screen's left edge when it starts.
class SlidePanel : public Component {
public:
    Node buttonOpen, buttonClose;
    /// A column, for the monitor's rows.
    Node grid;

    /// Builds the empty panel on this component's object.
    void BuildPanel();
    void ButtonOpen();
    void ButtonClose();

private:
    void OnStarted() override { ButtonOpen(); }
};

/// The acuity check's monitor has no rows of its own.
using VisualCheckMonitor = SlidePanel;

}  // namespace orvanta
