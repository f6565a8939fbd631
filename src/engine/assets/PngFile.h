#pragma once

#include "platform/Bitmap.h"
#include "platform/Rasterizer.h"

#include <memory>
#include <string>

namespace engine {

/// A picture that stays compressed until its pixels are wanted. Copies share the bytes.
class PngFile {
public:
    /// Checks the whole file, so that damage shows when it is loaded and not when it is first drawn. Throws
    /// AssetError.
    PngFile(std::string path, std::string bytes);

    int width() const { return _width; }
    int height() const { return _height; }
    /// Throws AssetError.
    platform::Bitmap decode() const;
    /// Decoded by the host where it decodes pictures itself. Throws AssetError or NotReady.
    platform::Bitmap decode(platform::Rasterizer& host) const;
    /// Has the host start on it, where it decodes pictures itself.
    void expect(platform::Rasterizer& host) const { host.expectPicture(_path, *_bytes); }

private:
    [[noreturn]] void fail(const std::string& problem) const;

    std::string _path;
    std::shared_ptr<const std::string> _bytes;
    int _width = 0;
    int _height = 0;
};

} // namespace engine
