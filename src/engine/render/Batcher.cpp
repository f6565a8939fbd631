#include "engine/render/Batcher.h"

namespace engine {
namespace {

constexpr int MEASURING_SIZE_LIMIT = 4096;
/// How many batches a figure may pass on its way to one of its own sheet.
constexpr std::size_t LOOK_BACK = 12;
/// In texels a pixel.
constexpr double SHRINKING = 1.5;

const SheetImage& measure(Sheet& sheet) {
    if (!sheet.gpuImage)
        sheet.gpuImage = std::make_unique<SheetImage>(sheet.makePixels(MEASURING_SIZE_LIMIT));
    return static_cast<const SheetImage&>(*sheet.gpuImage);
}

/// In texels. At four texels a pixel the samples lie 0.5 and 1.5 off its centre, and weigh each row and column alike.
/// The spread stops there, short of the neighbours on the sheet.
double spread(double texelsPerPixel) {
    return std::clamp((texelsPerPixel - 1) / 6, 0.0, 0.5);
}

} // namespace

Batcher::Batcher() : Batcher(measure) {}

const Frame& Batcher::build(const std::vector<DrawQuad>& quads, const Rect& stage, double zoom) {
    _trimmer.trim(quads, stage);
    _frame.batches.clear();
    _frame.filledArea = 0;
    _frame.backgroundWash = _trimmer.backgroundWash();
    _batchBounds.clear();
    _figureBatches.clear();

    for (const Trimmer::Figure& figure : _trimmer.figures()) {
        _figureBatches.push_back(batchFor(figure));
        _frame.batches[_figureBatches.back()].quadCount += figure.endPiece - figure.firstPiece;
    }
    // Each batch now knows its room, and counts again as it is filled.
    std::size_t total = 0;
    for (Batch& batch : _frame.batches) {
        batch.firstQuad = total;
        total += std::exchange(batch.quadCount, 0);
    }
    _frame.vertices.resize(total * 4);
    for (std::size_t i = 0; i < _figureBatches.size(); ++i)
        write(_trimmer.figures()[i], _frame.batches[_figureBatches[i]], zoom);
    return _frame;
}

std::size_t Batcher::batchFor(const Trimmer::Figure& figure) {
    std::vector<Batch>& batches = _frame.batches;
    const SheetImage* image = figure.image;
    const Rect& box = figure.quad->box;
    // Drawing a figure early changes nothing as long as it overlaps nothing that it passes, and no wash lies between.
    for (std::size_t i = batches.size(); i-- > 0 && batches.size() - i <= LOOK_BACK;) {
        if (batches[i].wash != figure.wash)
            break;
        if (batches[i].image == image) {
            _batchBounds[i] = _batchBounds[i].united(box);
            return i;
        }
        if (_batchBounds[i].overlaps(box))
            break;
    }
    batches.push_back({.image = image, .wash = figure.wash});
    _batchBounds.push_back(box);
    return batches.size() - 1;
}

void Batcher::write(const Trimmer::Figure& figure, Batch& batch, double zoom) {
    const DrawQuad& quad = *figure.quad;
    Vertex common{.color = premultiplied(quad.color, quad.alpha)};
    if (const SheetImage* image = figure.image) {
        const double across = std::abs(quad.coordinates.width) * image->width / (quad.box.width * zoom);
        const double down = std::abs(quad.coordinates.height) * image->height / (quad.box.height * zoom);
        if (std::max(across, down) > SHRINKING) {
            batch.shrinks = true;
            common.spreadU = static_cast<float>(spread(across) / image->width);
            common.spreadV = static_cast<float>(spread(down) / image->height);
        }
    }
    const auto corner = [&](double x, double y, double u, double v) {
        return Vertex{float(x), float(y), float(u), float(v), common.spreadU, common.spreadV, common.color};
    };
    for (std::size_t i = figure.firstPiece; i < figure.endPiece; ++i) {
        const Trimmer::Piece& piece = _trimmer.pieces()[i];
        Vertex* corners = &_frame.vertices[(batch.firstQuad + batch.quadCount++) * 4];
        corners[0] = corner(piece.left, piece.top, piece.u0, piece.v0);
        corners[1] = corner(piece.right, piece.top, piece.u1, piece.v0);
        corners[2] = corner(piece.left, piece.bottom, piece.u0, piece.v1);
        corners[3] = corner(piece.right, piece.bottom, piece.u1, piece.v1);
        _frame.filledArea += (piece.right - piece.left) * (piece.bottom - piece.top);
    }
}

} // namespace engine
