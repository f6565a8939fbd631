#pragma once

#include "engine/core/Geometry.h"
#include "platform/Bitmap.h"

namespace engine {

constexpr int CHANNELS = 4;
constexpr int ALPHA = 3;

platform::Bitmap clearBitmap(int width, int height);

inline std::uint8_t* pixelAt(platform::Bitmap& bitmap, int x, int y) {
    return bitmap.pixels.data() + (static_cast<std::size_t>(y) * bitmap.width + x) * CHANNELS;
}
inline const std::uint8_t* pixelAt(const platform::Bitmap& bitmap, int x, int y) {
    return bitmap.pixels.data() + (static_cast<std::size_t>(y) * bitmap.width + x) * CHANNELS;
}

void premultiply(platform::Bitmap& bitmap);
/// Lays `source` over `target` with its top left at (x, y). What falls outside is dropped.
void drawOver(platform::Bitmap& target, const platform::Bitmap& source, int x, int y);
/// A bitmap in which the whole pixels `from` of `source` fill `to`, each new pixel the mean of the area under it.
platform::Bitmap resampled(const platform::Bitmap& source, const Rect& from, const Rect& to, int width, int height);
/// The bitmap, shrunk if one of its sides exceeds `sizeLimit`.
platform::Bitmap limitedTo(platform::Bitmap bitmap, int sizeLimit);

} // namespace engine
