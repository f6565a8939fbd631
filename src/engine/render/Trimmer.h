#pragma once

#include "engine/display/Painter.h"
#include "engine/render/SheetImage.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {

/// A quad's colour as the GPU gets it: premultiplied by its opacity, a byte a channel.
std::array<std::uint8_t, 4> premultiplied(Color color, double alpha);

/// A translucent colour over the whole stage, premultiplied, a channel from 0 to 1. Over an opaque picture it is the
/// same to lay it on top as to turn each colour `rgb` of opacity `a` beneath it into `(1 - alpha)·rgb + colour·a`,
/// which fills no pixel again.
struct Wash {
    std::array<float, 3> color{};
    float alpha = 0;

    /// This wash laid over `below`, as one.
    Wash over(const Wash& below) const;
    bool operator==(const Wash&) const = default;
};

/// Cuts a picture's quads down to the parts that show: not transparent, and not behind the opaque parts of what is
/// drawn after them, as the ground of a nearer scenery row or the body of a soldier. Filling pixels is what a phone's
/// GPU runs out of first. A translucent solid colour over the whole stage, as a flash, is not drawn at all but folded
/// into the washes of the figures beneath it.
///
/// It also cuts repeating quads where they wrap, since WebGL 1 only wraps sheets whose sides are powers of two.
class Trimmer {
public:
    using ImageSource = std::function<const SheetImage&(Sheet&)>;

    /// What is left of one quad.
    struct Figure {
        const DrawQuad* quad = nullptr;
        /// None for a solid colour.
        const SheetImage* image = nullptr;
        std::size_t firstPiece = 0;
        std::size_t endPiece = 0;
        /// What is laid over the figure by the washes drawn after it.
        Wash wash;
    };

    struct Piece {
        double left, top, right, bottom;
        /// The sheet's coordinates at those edges.
        double u0, v0, u1, v1;
    };

    explicit Trimmer(ImageSource imageOf) : _imageOf(std::move(imageOf)) {}

    /// `quads` go back to front, and must outlive the figures.
    void trim(const std::vector<DrawQuad>& quads, const Rect& stage);

    /// Back to front.
    const std::vector<Figure>& figures() const { return _figures; }
    const std::vector<Piece>& pieces() const { return _pieces; }
    /// What the washes lay over the background.
    const Wash& backgroundWash() const { return _wash; }

private:
    /// A part of the stage, by its edges.
    struct Area {
        double left, top, right, bottom;
    };

    bool isWash(const DrawQuad& quad) const;
    void addSolid(const DrawQuad& quad);
    void addPicture(const DrawQuad& quad, const SheetImage& image);
    void addPiece(const Piece& piece);
    void addCover(const Area& area);
    std::size_t stripAt(double y) const;
    /// What is in front of `area`, cut to it, in `_overlaps`.
    void findOverlaps(const Area& area);
    void addOverlap(const Area& cover, const Area& area);
    /// The parts of `area` that nothing in `_overlaps` covers, in `_uncovered`; none if it is all covered. With
    /// `isWhole`, only whether there are any: then `area` itself stands for them.
    void findUncovered(const Area& area, bool isWhole);

    ImageSource _imageOf;
    Rect _stage;
    std::vector<Figure> _figures;
    std::vector<Piece> _pieces;
    /// Those of the quads trimmed so far, as one.
    Wash _wash;

    /// Opaque parts of what has been trimmed, which hides what comes before it.
    std::vector<Area> _cover;
    /// For each strip of the stage, the areas in `_cover` that reach into it.
    std::vector<std::vector<std::uint32_t>> _strips;
    /// For each of `_cover`, the last search that met it.
    std::vector<std::uint32_t> _metBy;
    std::uint32_t _search = 0;
    /// What is in front of the figure being trimmed, cut to its box.
    std::vector<Area> _inFront;
    /// The figure's own cover, which hides only what is behind it.
    std::vector<Area> _newCover;

    // Room for one search, kept between them.
    std::vector<Area> _overlaps;
    std::vector<double> _edges;
    std::vector<Area> _uncovered;
    std::vector<Area> _byRows;
    std::vector<Area> _open;
    std::vector<Area> _spanning;
    std::vector<Coverage::Span> _gaps;
};

} // namespace engine
