#pragma once

#include "app/options.h"

namespace orvanta {

enum class Surface { Window, OffScreen };

/// Reads the deployment, checks the installation, opens the surface and builds the persistent root; the frames that
/// follow run the loading sequence. What it throws says what is wrong and how to mend it.
void Boot(const Options& options, Surface surface);
/// Destroys every object, and saves what is pending.
void ShutDown();
bool QuitRequested();

}  // namespace orvanta
