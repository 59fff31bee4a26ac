#pragma once

#include "engine/scene/node.h"

namespace orvanta {

/// A slide-in panel, for a trainer's eyes, that shows and edits the vergence trainer's values.
void FusionMonitorTemplate(Node root);
/// The same without the rows of automatic speeds and completed returns.
void DebuggerPanelTemplate(Node root);

}  // namespace orvanta
