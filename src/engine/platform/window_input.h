#pragma once

union SDL_Event;

namespace orvanta {

/// Posts what an event of the keyboard, mouse, touch screen or gamepad means as input, and tells `Application` when
/// the program goes to the background or comes back; ignores any other.
/// `pixelsPerPoint` converts the window's coordinates to screen pixels.
void PostWindowInput(const SDL_Event& event, float pixelsPerPoint);

}  // namespace orvanta
