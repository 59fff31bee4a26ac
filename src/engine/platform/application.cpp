/*
 * Opens web addresses through SDL, or through `browser` when set; SDL's failure is only logged.
 */
#include "engine/platform/application.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace orvanta {

void Application::OpenUrl(const std::string& url) {
    if (browser) return browser(url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open " + url + ": " + SDL_GetError());
}

}  // namespace orvanta
