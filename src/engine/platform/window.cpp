#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/platform/screen.h"
#include "engine/platform/window_input.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace orvanta {
namespace {

constexpr Int2 kSmallestWindow{320, 240};
/// A display that reports a density outside these does not know its size.
constexpr float kLowestDpi = 30, kHighestDpi = 1000;
/// Freed memory that the allocator keeps at the top of its heap rather than giving back.
constexpr int kKeptFreeBytes = 16 << 20;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool offScreen = true;
bool dpiFromDisplay = false;
std::string ownClipboard;

[[noreturn]] void Fail(std::string_view problem, std::string_view remedy) {
    const std::string message = fmt::format("{} ({}). {}", problem, SDL_GetError(), remedy);
    Window::Close();
    throw GraphicsError(message);
}

void CreateWindowAndContext(const std::string& title, Int2 size, Uint32 flags) {
    // A texture that stands for the screen gets depth and stencil of its own, when it needs them.
    const bool withDepth = !offScreen;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, withDepth ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, withDepth ? 8 : 0);

#ifdef __GLIBC__
    // A frame's drawing frees much of what it took, a software renderer's above all; given back at once, it would be
    // faulted in again page by page in the next frame.
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
#endif
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context)
        Fail("OpenGL ES 3 is not available",
             "Install the graphics card's driver, or the packages libgles2, libegl1 and libgl1-mesa-dri.");
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    // Without a display SDL falls back on a driver that shows nothing, which is right only where it was asked for.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool fellBack = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (fellBack) SDL_SetError("neither X11 nor Wayland answers");
    if (!started || fellBack) Fail("There is no display", "Start the program from a desktop, or set DISPLAY.");
}

void UpdateScreen() {
    Int2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    Screen::width = std::max(size.x, 1);
    Screen::height = std::max(size.y, 1);

    float dpi = 0;
    if (dpiFromDisplay && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, &dpi, nullptr) == 0 &&
        dpi >= kLowestDpi && dpi <= kHighestDpi)
        Screen::dpi = dpi;
}

/// Screen pixels per unit of the window's own coordinates, which differ on a scaled desktop.
float PixelsPerPoint() {
    int width = 1;
    SDL_GetWindowSize(window, &width, nullptr);
    return static_cast<float>(Screen::width) / std::max(width, 1);
}

std::string TakeSdlText(char* text) {
    const std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Window::quitRequested = true; break;
        case SDL_WINDOWEVENT:
            UpdateScreen();
            PostWindowInput(event, PixelsPerPoint());
            break;
        case SDL_APP_LOWMEMORY:
            if (Window::onLowMemory) World::AtEndOfFrame(Window::onLowMemory);
            break;
        case SDL_DROPFILE:
        case SDL_DROPTEXT:
            World::AtEndOfFrame([text = TakeSdlText(event.drop.file)] {
                if (Window::onTextDropped) Window::onTextDropped(text);
            });
            break;
        case SDL_FINGERDOWN:
            // A touch pad moves the mouse; its fingers are nowhere on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            [[fallthrough]];
        default: PostWindowInput(event, PixelsPerPoint());
    }
}

bool IsShown() { return window && !offScreen; }

}  // namespace

void Window::Open(const WindowOptions& options) {
    offScreen = options.offScreen;
    dpiFromDisplay = !(options.dpi > 0.f);
    if (!dpiFromDisplay) Screen::dpi = *options.dpi;
    if (offScreen) return Resize(options.size);

    StartVideo();
    CreateWindowAndContext(
        options.title, options.size,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_StopTextInput();
    // Where this fails, there is simply no gamepad.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    UpdateScreen();
}

void Window::RequireContext() {
    if (context) return;
    offScreen = true;
    StartVideo();
    CreateWindowAndContext("", {16, 16}, SDL_WINDOW_HIDDEN);
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_Quit();
}

void Window::GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool Window::isOffScreen() { return offScreen; }

bool Window::hasContext() { return context != nullptr; }

void* Window::ProcAddress(const char* name) {
    RequireContext();
    return SDL_GL_GetProcAddress(name);
}

void Window::PumpEvents() {
    if (!IsShown()) return;
    SDL_ShowCursor(Screen::cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Present() {
    if (IsShown()) SDL_GL_SwapWindow(window);
}

bool Window::visible() { return !IsShown() || (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) == 0; }

void Window::Resize(Int2 size) {
    if (IsShown()) return SDL_SetWindowSize(window, size.x, size.y);
    Screen::width = std::max(size.x, 1);
    Screen::height = std::max(size.y, 1);
}

void Window::KeepAwake(bool awake) {
    if (IsShown()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::StartTextInput(Rect field) {
    if (!IsShown()) return;
    const Int2 topLeft = Vec2{field.min.x, Screen::height - field.max().y} / PixelsPerPoint();
    const Int2 size = field.size / PixelsPerPoint();
    const SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::StopTextInput() {
    if (IsShown()) SDL_StopTextInput();
}

std::string Window::clipboard() { return IsShown() ? TakeSdlText(SDL_GetClipboardText()) : ownClipboard; }

void Window::SetClipboard(const std::string& text) {
    if (IsShown())
        SDL_SetClipboardText(text.c_str());
    else
        ownClipboard = text;
}

}  // namespace orvanta
