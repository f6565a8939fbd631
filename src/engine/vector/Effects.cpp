/*
 * Applies colour changes and blur or shadow filters to bitmaps in place. Pixels come in and go out
 * premultiplied, and only the colour transform leaves that form for a moment. A shadow is built
 * from the other pieces: a shifted copy of the picture is tinted by a ColorTransform, blurred, and
 * then covered by the picture. The rectangle a filter reports and the pixels it draws rest on the
 * same radius and fall, so the two agree.
 */
#include "engine/vector/Effects.h"

#include "engine/assets/Pixels.h"

namespace engine {
namespace {

constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180;

int radiusOf(double blur) {
    // Clamping comes before the cast, so a negative or huge blur still converts to a valid int.
    // The half is cut off: 4 and 5 both give 2, a box of 5 pixels.
    return static_cast<int>(std::clamp(blur / 2, 0.0, 1e6));
}

Point fallOf(const Filter& shadow) {
    const double angle = shadow.angle * RADIANS_PER_DEGREE;
    // Whole pixels, so that the casts in Filter::apply lose nothing.
    return {std::round(shadow.distance * std::cos(angle)), std::round(shadow.distance * std::sin(angle))};
}

/// Averages `count` values that lie `stride` bytes apart, each with its neighbours.
void blurLine(std::uint8_t* values, int count, std::size_t stride, int radius, std::vector<int>& sums) {
    // Running sums, where sums[n] is the total of the first n values. They are taken before
    // anything is overwritten, so the averaging can write in place, and its cost does not grow
    // with the radius.
    sums.assign(1, 0);
    for (int i = 0; i < count; ++i)
        sums.push_back(sums.back() + values[i * stride]);
    for (int i = 0; i < count; ++i) {
        const int sum = sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)];
        // The divisor stays the full box even at the ends, so what lies beyond the line counts as
        // zero and edges fade. With radius 1, the values 0, 90, 0 become 30, 30, 30. Adding the
        // radius rounds to nearest.
        values[i * stride] = static_cast<std::uint8_t>((sum + radius) / (2 * radius + 1));
    }
}

void blur(platform::Bitmap& bitmap, int radiusX, int radiusY) {
    std::vector<int> sums;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        for (int y = 0; y < bitmap.height; ++y)
            blurLine(pixelAt(bitmap, 0, y) + channel, bitmap.width, CHANNELS, radiusX, sums);
        for (int x = 0; x < bitmap.width; ++x)
            blurLine(pixelAt(bitmap, x, 0) + channel, bitmap.height, bitmap.width * CHANNELS, radiusY, sums);
    }
}

} // namespace

void ColorTransform::apply(platform::Bitmap& bitmap) const {
    // The identity returns early, which also spares the pixels the rounding of the trip through
    // unmultiplied colour.
    if (multiply == ColorTransform().multiply && add == ColorTransform().add)
        return;
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += CHANNELS) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        const double alpha = pixel[ALPHA];
        // Fully transparent pixels are skipped: they have no colour to recover, and the division
        // would be by zero. So `add` cannot make them visible.
        for (int channel = 0; channel < CHANNELS && alpha > 0; ++channel) {
            // Undoes the premultiplication with the alpha read before the loop: 64 at alpha 128 is
            // 127.5.
            const double value = channel == ALPHA ? alpha : pixel[channel] * 255 / alpha;
            pixel[channel] = static_cast<std::uint8_t>(
                std::lround(std::clamp(value * multiply[channel] + add[channel], 0.0, 255.0)));
        }
    }
    premultiply(bitmap);
}

Filter Filter::scaled(double factor) const {
    return {kind, blurX * factor, blurY * factor, distance * factor, angle, color};
}

Rect Filter::outputRect(const Rect& source) const {
    const double x = radiusOf(blurX);
    const double y = radiusOf(blurY);
    const Rect blurred{source.x - x, source.y - y, source.width + 2 * x, source.height + 2 * y};
    if (kind == Kind::Blur)
        return blurred;
    const Point fall = fallOf(*this);
    // The source is included because the picture is drawn over its shadow. A source 20 wide at 0,
    // with blurX 4, distance 10 and angle 0, has its shadow from 8 to 32, so the result spans 0 to
    // 32.
    return source.united(Transform{1, 1, fall.x, fall.y}.apply(blurred));
}

void Filter::apply(platform::Bitmap& bitmap) const {
    if (kind == Kind::Blur)
        return blur(bitmap, radiusOf(blurX), radiusOf(blurY));

    // The shadow gets the picture's size, so the bitmap must already have room for outputRect(),
    // or the shadow is cut off.
    platform::Bitmap shadow = clearBitmap(bitmap.width, bitmap.height);
    const Point fall = fallOf(*this);
    drawOver(shadow, bitmap, static_cast<int>(fall.x), static_cast<int>(fall.y));
    // Multiplying the colours by 0 and adding the shadow's own leaves a silhouette in one colour.
    // Only alpha still follows the picture.
    ColorTransform{{0, 0, 0, color[ALPHA] / 255}, {color[0], color[1], color[2], 0}}.apply(shadow);
    blur(shadow, radiusOf(blurX), radiusOf(blurY));
    drawOver(shadow, bitmap, 0, 0);
    bitmap = std::move(shadow);
}

} // namespace engine
