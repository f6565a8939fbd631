// A player taps what he sees, and the game hits what lies in a unit's hit box: the two must agree.

#include "bake/Composer.h"
#include "bake/Drawing.h"
#include "bake/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace bake {
namespace {

/// Of a unit's opaque pixels, at least this share must lie in its hit box, in every frame and heading. What is left
/// over is a rotor's tips, a flapping wing, a muzzle flash.
constexpr double LEAST_INSIDE = 0.75;
/// Of its hit box, at least this share must be covered by the body. A box is measured only where the picture
/// reaches, since the bomber's reaches past the picture's end. The thin fliers, a stork with its legs out and a
/// falling bomb, cover the least.
constexpr double LEAST_COVERED = 0.28;

/// Clips that play while their unit takes no taps: a soldier's fall, a civilian's fright.
bool takesNoTaps(const std::string& clip) {
    return clip.starts_with("soldier-hit") || (clip.starts_with("civilian") && clip.ends_with("-hit"));
}

struct Share {
    double inside = 0, covered = 0;
};

/// The shares of one frame, with the picture mirrored or not: a box is not mirrored with its unit.
Share measure(const Image& image, const Box& fractions, bool mirrored) {
    const auto edge = [](double fraction, int length) {
        return std::clamp(static_cast<int>(std::lround(fraction * length)), 0, length);
    };
    const int left = edge(fractions.x, image.width), right = edge(fractions.x + fractions.width, image.width);
    const int top = edge(fractions.y, image.height), bottom = edge(fractions.y + fractions.height, image.height);
    long opaque = 0, opaqueInside = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if ((image.at(mirrored ? image.width - 1 - x : x, y) >> 24) < 128)
                continue;
            ++opaque;
            opaqueInside += x >= left && x < right && y >= top && y < bottom;
        }
    }
    const long area = static_cast<long>(right - left) * (bottom - top);
    return {opaque ? double(opaqueInside) / opaque : 0, area ? double(opaqueInside) / area : 0};
}

TEST(BodiesTest, EveryUnitFillsItsHitBoxAndStaysInIt) {
    Library library(MURKON_ART_FOLDER);
    Share worstInside{1, 1}, worstCovered{1, 1};
    std::string worstInsideAt, worstCoveredAt;
    int measured = 0;
    for (const Picture* picture : library.pictures({std::string(MURKON_ART_FOLDER) + "/units"})) {
        // The bonus figures take taps over their whole picture.
        const Box* box = picture->hitbox ? &*picture->hitbox : nullptr;
        if (!box || (box->x <= 0 && box->y <= 0 && box->x + box->width >= 1 && box->y + box->height >= 1) ||
            takesNoTaps(picture->name))
            continue;
        for (int frame = 0; frame < picture->frameCount(); ++frame) {
            const Image image =
                rasterise(compose(library, *picture, frame), picture->width(), picture->height(), picture->where);
            for (const bool mirrored : {false, true}) {
                const Share share =
                    measure(image, mirrored && picture->mirroredHitbox ? *picture->mirroredHitbox : *box, mirrored);
                const std::string at =
                    picture->name + " frame " + std::to_string(frame) + (mirrored ? " mirrored" : "");
                EXPECT_GE(share.inside, LEAST_INSIDE) << at << ": only this share of the body is in the hit box";
                EXPECT_GE(share.covered, LEAST_COVERED) << at << ": only this share of the hit box is covered";
                if (share.inside < worstInside.inside)
                    worstInside = share, worstInsideAt = at;
                if (share.covered < worstCovered.covered)
                    worstCovered = share, worstCoveredAt = at;
                ++measured;
            }
        }
    }
    EXPECT_GT(measured, 500);
    std::cout << "least inside: " << worstInside.inside << " (" << worstInsideAt
              << ")\nleast covered: " << worstCovered.covered << " (" << worstCoveredAt << ")\n";
}

} // namespace
} // namespace bake
