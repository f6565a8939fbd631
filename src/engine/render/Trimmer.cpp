#include "engine/render/Trimmer.h"

namespace engine {
namespace {

/// In stage pixels. Smaller quads are cheaper to fill than to cut.
constexpr double SMALLEST_TRIMMED_AREA = 160 * 160;
/// Far less than a pixel, and far more than rounding errors.
constexpr double SLACK = 1e-3;

/// How a quad lays the sheet out along one of its axes.
struct Axis {
    double start, length, from, extent;

    double low() const { return std::min(from, from + extent); }
    double high() const { return std::max(from, from + extent); }
    double onStage(double coordinate) const { return start + (coordinate - from) / extent * length; }
    /// The turns of a repeating sheet that are crossed.
    int firstTurn() const { return static_cast<int>(std::floor(low())); }
    int endTurn() const { return static_cast<int>(std::ceil(high())); }
};

/// A stretch of an axis on the stage, and the sheet's coordinates at its ends.
struct Cut {
    double start = 0, end = 0, from = 0, to = 0;

    bool isEmpty() const { return end <= start; }
};

/// Where the sheet's stretch from `low` to `high` shows in the given turn.
Cut cut(const Axis& axis, int turn, double low, double high) {
    double from = std::max(low + turn, axis.low());
    double to = std::min(high + turn, axis.high());
    if (to <= from)
        return {};
    if (axis.extent < 0)
        std::swap(from, to);
    return {axis.onStage(from), axis.onStage(to), from - turn, to - turn};
}

} // namespace

void Trimmer::trim(const std::vector<DrawQuad>& quads, const Rect& stage) {
    _stage = stage;
    _hidden.clear();
    _figures.clear();
    _pieces.clear();
    // From the front, so that each quad knows what covers it.
    for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
        if (quad->alpha <= 0 || isHidden(quad->box))
            continue;
        Figure figure{&*quad, quad->sheet ? &_imageOf(*quad->sheet) : nullptr, _pieces.size()};
        if (figure.image)
            addPicture(*quad, *figure.image);
        else
            addSolid(*quad);
        figure.endPiece = _pieces.size();
        if (figure.endPiece > figure.firstPiece)
            _figures.push_back(figure);
    }
    std::reverse(_figures.begin(), _figures.end());
}

void Trimmer::addSolid(const DrawQuad& quad) {
    const Rect& box = quad.box;
    addPiece({box.x, box.y, box.right(), box.bottom(), 0, 0, 0, 0});
    if (canHide(quad))
        hide({box.y, box.bottom()});
}

void Trimmer::addPicture(const DrawQuad& quad, const SheetImage& image) {
    const Rect& box = quad.box;
    const Rect& uv = quad.coordinates;
    const bool isSmall = box.width * box.height < SMALLEST_TRIMMED_AREA;
    if ((isSmall && !quad.sheet->repeats) || uv.width == 0 || uv.height == 0)
        return addPiece({box.x, box.y, box.right(), box.bottom(), uv.x, uv.y, uv.right(), uv.bottom()});

    const Axis across{box.x, box.width, uv.x, uv.width};
    const Axis down{box.y, box.height, uv.y, uv.height};
    const bool repeats = quad.sheet->repeats;
    const auto turnsOf = [repeats](const Axis& axis) {
        return repeats ? std::pair(axis.firstTurn(), axis.endTurn()) : std::pair(0, 1);
    };
    const auto [firstColumn, endColumn] = turnsOf(across);
    const auto [firstRow, endRow] = turnsOf(down);
    // A picture's outermost texel is often soft, and nobody can tell what is behind it.
    const double texel = 1.0 / image.width;
    const double low = repeats ? std::max(0.0, across.low() - (endColumn - 1)) : across.low();
    const double opaqueFrom = (endColumn - firstColumn > 1 ? 0 : low) + texel;
    const double opaqueTo = std::min(1.0, across.high() - firstColumn) - texel;

    for (int row = firstRow; row < endRow; ++row) {
        for (const Coverage::Band& band : image.coverage.bands()) {
            const Cut y = cut(down, row, band.top, band.bottom);
            if (y.isEmpty())
                continue;
            for (int column = firstColumn; column < endColumn; ++column) {
                for (const Coverage::Span& span : band.visible) {
                    if (const Cut x = cut(across, column, span.left, span.right); !x.isEmpty())
                        addPiece({x.start, y.start, x.end, y.end, x.from, y.from, x.to, y.to});
                }
            }
            if (canHide(quad) && band.opaque.left <= opaqueFrom && band.opaque.right >= opaqueTo)
                hide({y.start, y.end});
        }
    }
}

void Trimmer::addPiece(Piece piece) {
    const double slope = (piece.v1 - piece.v0) / (piece.bottom - piece.top);
    // A strip across the piece's middle is ignored: splitting the piece would rarely pay.
    for (const Rows& rows : _hidden) {
        if (rows.top <= piece.top + SLACK && rows.bottom > piece.top) {
            piece.v0 += (rows.bottom - piece.top) * slope;
            piece.top = rows.bottom;
        } else if (rows.top < piece.bottom && rows.bottom >= piece.bottom - SLACK) {
            piece.v1 -= (piece.bottom - rows.top) * slope;
            piece.bottom = rows.top;
        }
        if (piece.bottom <= piece.top)
            return;
    }
    _pieces.push_back(piece);
}

bool Trimmer::canHide(const DrawQuad& quad) const {
    return quad.alpha >= 1 && quad.box.width >= _stage.width - SLACK;
}

void Trimmer::hide(Rows rows) {
    for (auto other = _hidden.begin(); other != _hidden.end();) {
        if (other->top > rows.bottom + SLACK || other->bottom < rows.top - SLACK) {
            ++other;
            continue;
        }
        rows = {std::min(rows.top, other->top), std::max(rows.bottom, other->bottom)};
        other = _hidden.erase(other);
    }
    _hidden.push_back(rows);
}

bool Trimmer::isHidden(const Rect& box) const {
    return std::any_of(_hidden.begin(), _hidden.end(), [&](const Rows& rows) {
        return rows.top <= box.y + SLACK && rows.bottom >= box.bottom() - SLACK;
    });
}

} // namespace engine
