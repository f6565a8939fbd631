/*
 * Completes the common device with SDL's text input and browser, using the window to place the
 * input box.
 */
#pragma once

#include "host/common/HostDevice.h"
#include "host/desktop/Options.h"
#include "host/desktop/Window.h"

namespace host {

class DesktopDevice final : public HostDevice {
public:
    DesktopDevice(const Window& window, const DesktopOptions& options);

    void beginTextInput(const platform::ScreenBox& box, const std::string& text) override;
    void endTextInput() override { SDL_StopTextInput(); }

private:
    void openInBrowser(const std::string& url) override;

    // Not owned; the window has to outlive the device.
    const Window& _window;
};

} // namespace host
