/*
 * Supplies the parts of the device that need SDL: the system's languages, text input and the
 * browser. Languages given in the options replace the system's.
 */
#include "host/desktop/DesktopDevice.h"

namespace host {
namespace {

std::vector<std::string> systemLanguages() {
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The list ends with an entry without a language, and may be null, which gives no tags. "en"
    // with the country "US" becomes "en-US", and "en" alone stays "en".
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale)
        tags.push_back(locale->language + (locale->country ? std::string("-") + locale->country : ""));
    SDL_free(locales);
    return tags;
}

} // namespace

DesktopDevice::DesktopDevice(const Window& window, const DesktopOptions& options)
    : HostDevice(window.stageSize(), options.languages.empty() ? systemLanguages() : options.languages,
                 options.isVerbose),
      _window(window) {}

void DesktopDevice::beginTextInput(const platform::ScreenBox& box, const std::string& /*text*/) {
    // The box comes in stage units, while SDL wants window coordinates.
    const engine::Rect place =
        _window.pointerViewport().fromStage().apply(engine::Rect{box.x, box.y, box.width, box.height});
    SDL_Rect rect{int(place.x), int(place.y), int(place.width), int(place.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void DesktopDevice::openInBrowser(const std::string& url) {
    // SDL hands the address to xdg-open as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) != 0)
        warn("can't open " + url + ": " + SDL_GetError());
}

} // namespace host
