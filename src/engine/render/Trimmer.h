#pragma once

#include "engine/display/Painter.h"
#include "engine/render/SheetImage.h"

#include <functional>
#include <vector>

namespace engine {

/// Cuts a picture's quads down to the parts that show: not transparent, and not behind something opaque that spans
/// the whole stage, as the ground of a scenery row does. Filling pixels is what a phone's GPU runs out of first.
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

private:
    /// A strip of the stage from side to side.
    struct Rows {
        double top, bottom;
    };

    void addSolid(const DrawQuad& quad);
    void addPicture(const DrawQuad& quad, const SheetImage& image);
    void addPiece(Piece piece);
    bool canHide(const DrawQuad& quad) const;
    void hide(Rows rows);
    bool isHidden(const Rect& box) const;

    ImageSource _imageOf;
    Rect _stage;
    /// Apart from each other.
    std::vector<Rows> _hidden;
    std::vector<Figure> _figures;
    std::vector<Piece> _pieces;
};

} // namespace engine
