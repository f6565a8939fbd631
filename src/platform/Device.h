#pragma once

#include <string>
#include <vector>

namespace platform {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

/// In stage pixels.
struct ScreenBox {
    double x = 0, y = 0, width = 0, height = 0;
};

class Device {
public:
    virtual ~Device() = default;

    /// The stage's size in pixels, which is fixed for the run.
    virtual ScreenSize screenSize() const = 0;
    /// Tags such as "pl-PL", the best first.
    virtual std::vector<std::string> preferredLanguages() const = 0;

    virtual void toast(const std::string& text) = 0;
    virtual void openAddress(const std::string& url) = 0;
    virtual void exit() = 0;

    /// A text input at `box` has the focus: typing should arrive as Application::editText until endTextInput().
    virtual void beginTextInput(const ScreenBox& box, const std::string& text) = 0;
    virtual void endTextInput() = 0;

    /// A line for the user about something that went wrong.
    virtual void warn(const std::string& line) = 0;
    /// A line for the developer.
    virtual void debug(const std::string& line) = 0;
};

} // namespace platform
