#pragma once

#include "engine/vector/Effects.h"
#include "platform/Rasterizer.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// `inner` first, then `outer`.
platform::Matrix concatenated(const platform::Matrix& outer, const platform::Matrix& inner);

/// An instance of a vector symbol, or a part of one: either a shape, which is one drawing, or a clip, whose frames
/// hold further parts. A copy is an instance of its own.
class VectorClip {
public:
    struct Drawing {
        std::string path;
        double width = 0;
        double height = 0;
    };

    struct Frame {
        std::string label;
        /// Bottom-most first.
        std::vector<VectorClip> children;
    };

    /// A clip with nothing in it.
    VectorClip() : _frames(1) {}
    explicit VectorClip(Drawing shape) : _shape(std::move(shape)), _frames(1) {}
    /// There must be at least one frame.
    explicit VectorClip(std::vector<Frame> frames) : _frames(std::move(frames)) {}

    std::string name;
    /// Into the parent's coordinates.
    platform::Matrix transform;
    ColorTransform colorTransform;
    std::vector<Filter> filters;

    bool isClip() const { return !_shape; }
    int totalFrames() const { return static_cast<int>(_frames.size()); }
    /// Frames count from 1.
    void gotoAndStop(int frame);
    /// The label of this frame or of the nearest labelled one before it; empty if there is none.
    std::string currentLabel() const;
    const std::vector<VectorClip>& children() const { return _frames[_frame].children; }

    /// In the parent's coordinates, without what filters add.
    Rect bounds() const { return boundsUnder({}); }
    /// Draws the current frame into a new transparent bitmap. `view` takes the parent's coordinates to its pixels, and
    /// the filters are scaled by `filterScale`. Throws AssetError.
    platform::Bitmap draw(platform::Rasterizer& rasterizer, const platform::Matrix& view, int width, int height,
                          double filterScale = 1) const;
    /// Tells the rasterizer of each drawing that draw() would ask it for.
    void expect(platform::Rasterizer& rasterizer) const;

private:
    Rect boundsUnder(const platform::Matrix& view) const;

    std::optional<Drawing> _shape;
    std::vector<Frame> _frames;
    int _frame = 0;
};

} // namespace engine
