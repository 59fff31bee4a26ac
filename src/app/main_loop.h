#pragma once

namespace orvanta {

/// Runs and draws frames in real time until the user or the application quits.
void RunMainLoop();

}  // namespace orvanta
