/*
 * Works on bitmaps of four bytes a pixel, alpha last. premultiply scales decoded colours by their
 * alpha, and drawOver and resampled count on that form: one adds channels without dividing, the
 * other averages them without letting clear pixels tint their neighbours. limitedTo resamples a
 * picture whose side is too long.
 */
#include "engine/assets/Pixels.h"

#include <array>

namespace engine {
namespace {

/// The source pixels, along one axis, under one new pixel, and the share of it that each covers.
struct Span {
    int first = 0;
    std::vector<float> shares;
};

// Maps each new pixel back to a stretch of the source, cut to the source's range. With 3 source
// pixels over 2 new ones the step is 1.5: the first takes 0.67 of pixel 0 and 0.33 of pixel 1, the
// second 0.33 of pixel 1 and 0.67 of pixel 2. A new pixel outside the target range gets no shares
// and stays clear.
std::vector<Span> spans(double from, double fromLength, double to, double toLength, int count) {
    const double step = fromLength / toLength;
    std::vector<Span> result(count);
    for (int i = 0; i < count; ++i) {
        const double start = std::max(from, from + (i - to) * step);
        const double end = std::min(from + fromLength, from + (i + 1 - to) * step);
        result[i].first = static_cast<int>(start);
        for (double pixel = result[i].first; start < end && pixel < end; ++pixel)
            result[i].shares.push_back(static_cast<float>((std::min(end, pixel + 1) - std::max(start, pixel)) / step));
    }
    return result;
}

// Multiplies two bytes as fractions of 255; the 127 rounds to the nearest: 200 by 128 gives 100.
std::uint8_t times(int value, int share) {
    return static_cast<std::uint8_t>((value * share + 127) / 255);
}

} // namespace

platform::Bitmap clearBitmap(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * CHANNELS)};
}

void premultiply(platform::Bitmap& bitmap) {
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += CHANNELS) {
        // Colour under zero alpha must go, or it would be added in by drawOver.
        if (pixel[ALPHA] == 0)
            std::fill_n(pixel, ALPHA, 0);
        else if (pixel[ALPHA] != 255)
            for (int channel = 0; channel < ALPHA; ++channel)
                pixel[channel] = times(pixel[channel], pixel[ALPHA]);
    }
}

void drawOver(platform::Bitmap& target, const platform::Bitmap& source, int x, int y) {
    for (int row = std::max(0, y); row < std::min(target.height, y + source.height); ++row) {
        for (int column = std::max(0, x); column < std::min(target.width, x + source.width); ++column) {
            const std::uint8_t* over = pixelAt(source, column - x, row - y);
            std::uint8_t* under = pixelAt(target, column, row);
            // The sum fits a byte, since a premultiplied colour is at most its alpha and the other
            // term at most 255 minus that alpha.
            for (int channel = 0; channel < CHANNELS; ++channel)
                under[channel] = static_cast<std::uint8_t>(over[channel] + times(under[channel], 255 - over[ALPHA]));
        }
    }
}

platform::Bitmap resampled(const platform::Bitmap& source, const Rect& from, const Rect& to, int width, int height) {
    const std::vector<Span> columns = spans(from.x, from.width, to.x, to.width, width);
    const std::vector<Span> rows = spans(from.y, from.height, to.y, to.height, height);
    platform::Bitmap result = clearBitmap(width, height);
    std::uint8_t* next = result.pixels.data();
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            std::array<float, CHANNELS> mean{};
            int y = row.first;
            // A source pixel weighs its row share times its column share, so the two axes can be
            // worked out apart.
            for (const float rowShare : row.shares) {
                const std::uint8_t* pixel = pixelAt(source, column.first, y++);
                for (const float columnShare : column.shares)
                    for (float& channel : mean)
                        channel += static_cast<float>(*pixel++) * rowShare * columnShare;
            }
            for (const float channel : mean)
                // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is slow.
                *next++ = static_cast<std::uint8_t>(channel + 0.5f);
        }
    }
    return result;
}

// Each side is capped on its own, so 3000 by 1000 under a limit of 2048 becomes 2048 by 1000.
platform::Bitmap limitedTo(platform::Bitmap bitmap, int sizeLimit) {
    const int width = std::min(bitmap.width, sizeLimit);
    const int height = std::min(bitmap.height, sizeLimit);
    if (width == bitmap.width && height == bitmap.height)
        return bitmap;
    const auto whole = [](double w, double h) { return Rect{0, 0, w, h}; };
    return resampled(bitmap, whole(bitmap.width, bitmap.height), whole(width, height), width, height);
}

} // namespace engine
