#pragma once

#include "platform/Device.h"

#include <functional>

namespace host {

/// What the devices of all hosts have in common. Warnings go to standard error, and so do debug lines if asked for.
class HostDevice : public platform::Device {
public:
    HostDevice(platform::ScreenSize size, std::vector<std::string> languages, bool isVerbose)
        : _size(size), _languages(std::move(languages)), _isVerbose(isVerbose) {}

    /// Set by the shell, which draws the toast.
    std::function<void(const std::string&)> onToast;

    bool hasExited() const { return _hasExited; }
    /// warn(), for the parts of a host that know nothing else of the device.
    std::function<void(const std::string&)> warner() {
        return [this](const std::string& line) { warn(line); };
    }

    platform::ScreenSize screenSize() const override { return _size; }
    std::vector<std::string> preferredLanguages() const override { return _languages; }
    void toast(const std::string& text) override;
    /// Opens nothing but web addresses.
    void openAddress(const std::string& url) final;
    void exit() override { _hasExited = true; }
    void beginTextInput(const platform::ScreenBox& /*box*/, const std::string& /*text*/) override {}
    void endTextInput() override {}
    void warn(const std::string& line) override;
    void debug(const std::string& line) override;

protected:
    virtual void openInBrowser(const std::string& url) { debug("would open " + url); }

private:
    platform::ScreenSize _size;
    std::vector<std::string> _languages;
    bool _isVerbose;
    bool _hasExited = false;
};

bool isWebAddress(const std::string& text);

} // namespace host
