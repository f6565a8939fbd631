#pragma once

#include "engine/render/Trimmer.h"

#include <array>
#include <cstdint>

namespace engine {

struct Vertex {
    float x, y;
    float u, v;
    /// A batch that shrinks takes four samples, at once and at three times this distance from (u, v).
    float spreadU, spreadV;
    /// Premultiplied.
    std::array<std::uint8_t, 4> color;
};

/// Quads for one draw call.
struct Batch {
    /// None for solid colours.
    const SheetImage* image = nullptr;
    /// Something in it is drawn so much smaller than its sheet that one sample a pixel would shimmer.
    bool shrinks = false;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    /// Over each of its colours.
    Wash wash;
};

struct Frame {
    /// Four a quad: top left, top right, bottom left, bottom right.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    /// In stage pixels.
    double filledArea = 0;
    /// Over the background.
    Wash backgroundWash;
};

/// Turns a stage's quads into as few draw calls and filled pixels as it can. It needs no GPU.
class Batcher {
public:
    /// Measures sheets without uploading them, for whoever wants the figures but not the picture.
    Batcher();
    explicit Batcher(Trimmer::ImageSource imageOf) : _trimmer(std::move(imageOf)) {}

    /// `zoom` is the size of a stage pixel on the display. The frame holds until the next call, or until a sheet goes.
    const Frame& build(const std::vector<DrawQuad>& quads, const Rect& stage, double zoom = 1);

private:
    std::size_t batchFor(const Trimmer::Figure& figure);
    void write(const Trimmer::Figure& figure, Batch& batch, double zoom);

    Trimmer _trimmer;
    Frame _frame;
    /// Around everything in each batch.
    std::vector<Rect> _batchBounds;
    std::vector<std::size_t> _figureBatches;
};

} // namespace engine
