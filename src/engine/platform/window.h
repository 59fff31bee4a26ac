#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/input.h"

namespace orvanta {

struct WindowOptions {
    std::string title = "Orvanta";
    Int2 size{1920, 1080};
    /// Empty: the display's.
    std::optional<float> dpi;
    bool fullscreen = false;
    bool vsync = true;
    /// Needs no display and reads no devices, and costs nothing until something is drawn.
    bool offScreen = false;
};

/// The one window. It keeps `Screen` up to date, and turns what the devices report into input events.
struct Window {
    /// Throws `GraphicsError` when there is no display or no OpenGL ES 3.
    static void Open(const WindowOptions& options);
    /// At the end of the program: nothing can be drawn afterwards.
    static void Close();
    static bool isOffScreen();

    /// Posts the waiting events as input for the next frame. It runs no code of the scene, so a blocking request may
    /// call it to keep the window answering.
    static void PumpEvents();
    /// Shows the frame that `Graphics::DrawFrame` has drawn.
    static void Present();
    /// False while minimised: there is no point in drawing.
    static bool visible();

    /// The user has closed the window, or the program has asked to end.
    static inline bool quitRequested = false;
    /// A link dropped on the window, and the system's warning of low memory. They run at the end of the next frame.
    static inline std::function<void(std::string)> onTextDropped;
    static inline std::function<void()> onLowMemory;

    static void Resize(Int2 size);
    static void KeepAwake(bool awake);

    /// Typed text is reported only between these. `field` (screen pixels) places the input method's candidates.
    static void StartTextInput(Rect field);
    static void StopTextInput();
    /// Off screen, the clipboard is the program's own.
    static std::string clipboard();
    static void SetClipboard(const std::string& text);

    /// By SDL's names: "Left", "Return", "A", "1", "Left Shift".
    static std::optional<Key> KeyNamed(const std::string& name);

    /// Gives the system back the freed memory that the drawing keeps for its next frames, as when a scene is left,
    /// whose frames will not come again.
    static void GiveBackFreedMemory();

    /// For the drawing code: makes sure of a GL context, off screen when no window is open.
    static void RequireContext();
    static bool hasContext();
    static void* ProcAddress(const char* name);
};

}  // namespace orvanta
