#pragma once

#include <stdexcept>

#include "engine/render/material.h"

namespace orvanta {

/// This computer cannot show the application. The message names what is missing, and the remedy.
struct GraphicsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Draws on request. Without an open window, the first drawing opens one off screen.
struct Graphics {
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        int clears = 0;
    };

    /// Drawings a second at most, 0 for no limit. Logic runs at 60 frames a second whatever this says, and the
    /// application draws at most once after each frame.
    static inline int targetFrameRate = 60;
    /// From 0 (lowest) to 4 (highest), set from the device's grade. Nothing draws differently by it: every device
    /// draws the same pictures, because the pictures are the treatment.
    static inline int qualityLevel = 4;

    /// Draws every live camera and then the overlays, at the size of `Screen`. `Window::Present` shows the result.
    static void DrawFrame();
    /// Waits until the device has drawn everything.
    static void Finish();
    /// The frame that was last drawn and not yet presented. It is opaque.
    static Bitmap ReadScreen();
    /// Counted since the last `DrawFrame` began.
    static Statistics statistics();

    /// Replaces the target's picture (null: the screen's) by `source`, drawn through a material as its "_MainTex".
    static void Blit(const Texture* source, RenderTexture* target, const Material* material = nullptr);

    /// Textures, framebuffers and depth buffers on the device: a count that keeps growing shows a leak.
    static int resourceCount();
    /// The address of a GL function, for a library that draws into a `RenderTexture`.
    static void* ProcAddress(const char* name);
    /// The median seconds to draw one screen-sized texture over the screen, filtered and blended: the unit in which
    /// drawing costs are given. It draws `kTimedPasses` of them.
    static double TimeFullScreenPass();
    static constexpr int kTimedPasses = 21;
};

}  // namespace orvanta
