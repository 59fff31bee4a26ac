#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace orvanta {

/// The process, and what the operating system tells it.
struct Application {
    /// The command line, without the program's name.
    static inline std::vector<std::string> arguments;

    /// These are raised on the main thread, between frames.
    static inline Event<const std::string&> deepLinkActivated;
    static inline Event<> lowMemory;
    /// True when the program goes to the background (minimised, or sent there by the system), false when it is back.
    static inline Event<bool> backgroundChanged;
    static inline bool inBackground = false;

    /// Ends the program after this frame.
    static void Quit() { quitRequested = true; }
    static inline bool quitRequested = false;

    /// Shows a web address in the system's browser.
    static void OpenUrl(const std::string& url);
    /// Takes the browser's place when it is set.
    static inline std::function<void(const std::string&)> browser;
};

}  // namespace orvanta
