/*
 * Implements the messages and the opening of addresses that hosts share. Toasts go to the shell's
 * callback and are dropped while none is set, and an address reaches openInBrowser only if
 * isWebAddress accepts it.
 */
#include "host/common/HostDevice.h"

#include <algorithm>
#include <cstdio>

namespace host {

bool isWebAddress(const std::string& text) {
    const bool hasScheme = text.starts_with("http://") || text.starts_with("https://");
    // Refuses a bare scheme, and any space or control character.
    return hasScheme && !text.ends_with("://") &&
           std::none_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

void HostDevice::toast(const std::string& text) {
    if (onToast)
        onToast(text);
}

void HostDevice::openAddress(const std::string& url) {
    if (isWebAddress(url))
        openInBrowser(url);
    else
        warn("not an http or https address: " + url);
}

void HostDevice::warn(const std::string& line) {
    std::fprintf(stderr, "murkon: %s\n", line.c_str());
}

void HostDevice::debug(const std::string& line) {
    if (_isVerbose)
        std::fprintf(stderr, "murkon: %s\n", line.c_str());
}

} // namespace host
