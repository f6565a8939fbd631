#include "engine/render/Trimmer.h"

namespace engine {
namespace {

/// In stage pixels. Smaller quads are cheaper to fill than to cut.
constexpr double SMALLEST_TRIMMED_AREA = 64 * 64;
/// In stage pixels. Smaller opaque areas hide too little to be worth looking for what is behind them.
constexpr double SMALLEST_COVER = 64 * 64;
/// In stage pixels: what a cut must save for each piece that it adds, since each costs a little to draw as well.
constexpr double PIECE_COST = 8 * 8;
/// The most covers that one piece is cut by.
constexpr std::size_t MOST_COVERS = 32;
/// The height of the strips of the stage in which what is in front is looked for, in stage pixels.
constexpr double STRIP = 32;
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

/// The value at `at` of what goes from `low` at `start` to `high` at `end`, exactly so at the ends.
double between(double at, double start, double end, double low, double high) {
    if (at == end)
        return high;
    return low + (at - start) / (end - start) * (high - low);
}

} // namespace

std::array<std::uint8_t, 4> premultiplied(Color color, double alpha) {
    alpha = std::min(alpha, 1.0);
    const auto channel = [alpha](Color value) {
        return static_cast<std::uint8_t>(std::lround((value & 0xFF) * alpha));
    };
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

Wash Wash::over(const Wash& below) const {
    Wash both{.alpha = alpha + (1 - alpha) * below.alpha};
    for (std::size_t i = 0; i < color.size(); ++i)
        both.color[i] = color[i] + (1 - alpha) * below.color[i];
    return both;
}

void Trimmer::trim(const std::vector<DrawQuad>& quads, const Rect& stage) {
    _stage = stage;
    _figures.clear();
    _pieces.clear();
    _cover.clear();
    _metBy.clear();
    _search = 0;
    _wash = {};
    _strips.resize(static_cast<std::size_t>(std::max(1.0, std::ceil(stage.height / STRIP))));
    for (std::vector<std::uint32_t>& strip : _strips)
        strip.clear();

    // From the front, so that each quad knows what covers it.
    for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
        if (quad->alpha <= 0)
            continue;
        if (isWash(*quad)) {
            // As the GPU would have had it.
            const std::array<std::uint8_t, 4> color = premultiplied(quad->color, quad->alpha);
            _wash = _wash.over({{color[0] / 255.0F, color[1] / 255.0F, color[2] / 255.0F}, color[3] / 255.0F});
            continue;
        }
        const Area box{quad->box.x, quad->box.y, quad->box.right(), quad->box.bottom()};
        findOverlaps(box);
        double overlapping = 0;
        for (const Area& overlap : _overlaps)
            overlapping += (overlap.right - overlap.left) * (overlap.bottom - overlap.top);
        if (overlapping >= quad->box.width * quad->box.height - SLACK) {
            findUncovered(box, true);
            if (_uncovered.empty())
                continue;
        }
        std::swap(_inFront, _overlaps);
        std::sort(_inFront.begin(), _inFront.end(), [](const Area& a, const Area& b) { return a.top < b.top; });
        Figure figure{&*quad, quad->sheet ? &_imageOf(*quad->sheet) : nullptr, _pieces.size(), 0, _wash};
        _newCover.clear();
        if (figure.image)
            addPicture(*quad, *figure.image);
        else
            addSolid(*quad);
        for (const Area& area : _newCover)
            addCover(area);
        figure.endPiece = _pieces.size();
        if (figure.endPiece > figure.firstPiece)
            _figures.push_back(figure);
    }
    std::reverse(_figures.begin(), _figures.end());
}

bool Trimmer::isWash(const DrawQuad& quad) const {
    const Rect& box = quad.box;
    return !quad.sheet && quad.alpha < 1 && box.x <= _stage.x && box.y <= _stage.y && box.right() >= _stage.right() &&
           box.bottom() >= _stage.bottom();
}

void Trimmer::addSolid(const DrawQuad& quad) {
    const Rect& box = quad.box;
    addPiece({box.x, box.y, box.right(), box.bottom(), 0, 0, 0, 0});
    if (quad.alpha >= 1 && box.width * box.height >= SMALLEST_COVER)
        _newCover.push_back({box.x, box.y, box.right(), box.bottom()});
}

void Trimmer::addPicture(const DrawQuad& quad, const SheetImage& image) {
    const Rect& box = quad.box;
    const Rect& uv = quad.coordinates;
    if (uv.width == 0 || uv.height == 0)
        return addPiece({box.x, box.y, box.right(), box.bottom(), uv.x, uv.y, uv.right(), uv.bottom()});
    const bool isSmall = box.width * box.height < SMALLEST_TRIMMED_AREA && !quad.sheet->repeats;

    const Axis across{box.x, box.width, uv.x, uv.width};
    const Axis down{box.y, box.height, uv.y, uv.height};
    const bool repeats = quad.sheet->repeats;
    const auto turnsOf = [repeats](const Axis& axis) {
        return repeats ? std::pair(axis.firstTurn(), axis.endTurn()) : std::pair(0, 1);
    };
    const auto [firstColumn, endColumn] = turnsOf(across);
    const auto [firstRow, endRow] = turnsOf(down);
    if (isSmall) {
        addPiece({box.x, box.y, box.right(), box.bottom(), uv.x, uv.y, uv.right(), uv.bottom()});
    } else {
        for (int row = firstRow; row < endRow; ++row) {
            for (const Coverage::Band& band : image.coverage.visible()) {
                const Cut y = cut(down, row, band.top, band.bottom);
                if (y.isEmpty())
                    continue;
                for (int column = firstColumn; column < endColumn; ++column) {
                    for (const Coverage::Span& span : band.spans) {
                        if (const Cut x = cut(across, column, span.left, span.right); !x.isEmpty())
                            addPiece({x.start, y.start, x.end, y.end, x.from, y.from, x.to, y.to});
                    }
                }
            }
        }
    }
    if (quad.alpha < 1)
        return;
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            const double low = across.low() - column, high = across.high() - column;
            const auto end = image.coverage.opaque().end();
            for (auto next = image.coverage.opaqueFrom(down.low() - row); next != end; ++next) {
                const Rect& area = *next;
                if (area.y >= down.high() - row)
                    break;
                if (area.right() <= low || area.x >= high)
                    continue;
                const Cut y = cut(down, row, area.y, area.bottom());
                const Cut x = cut(across, column, area.x, area.right());
                if (!x.isEmpty() && !y.isEmpty() && (x.end - x.start) * (y.end - y.start) >= SMALLEST_COVER)
                    _newCover.push_back({x.start, y.start, x.end, y.end});
            }
        }
    }
}

void Trimmer::addPiece(const Piece& piece) {
    const Area whole{piece.left, piece.top, piece.right, piece.bottom};
    _overlaps.clear();
    for (const Area& cover : _inFront) {
        if (cover.top >= whole.bottom)
            break;
        addOverlap(cover, whole);
    }
    // A small cover in the middle of a piece would cost more pieces than it saves.
    std::erase_if(_overlaps, [&](const Area& part) {
        const bool across = part.left == whole.left && part.right == whole.right;
        const bool down = part.top == whole.top && part.bottom == whole.bottom;
        return !across && !down && (part.right - part.left) * (part.bottom - part.top) < 2 * PIECE_COST;
    });
    // The search costs as the square of the covers, and the largest hide the most.
    if (_overlaps.size() > MOST_COVERS) {
        const auto size = [](const Area& a) { return (a.right - a.left) * (a.bottom - a.top); };
        std::nth_element(_overlaps.begin(), _overlaps.begin() + MOST_COVERS, _overlaps.end(),
                         [&](const Area& a, const Area& b) { return size(a) > size(b); });
        _overlaps.resize(MOST_COVERS);
    }
    if (_overlaps.empty())
        return _pieces.push_back(piece);
    findUncovered(whole, false);
    if (_uncovered.size() > 2) {
        // Covers that stand side by side in a wide piece cut it into fewer columns than strips.
        const auto turn = [](Area& area) {
            std::swap(area.left, area.top);
            std::swap(area.right, area.bottom);
        };
        std::swap(_uncovered, _byRows);
        std::for_each(_overlaps.begin(), _overlaps.end(), turn);
        Area turned = whole;
        turn(turned);
        findUncovered(turned, false);
        std::for_each(_uncovered.begin(), _uncovered.end(), turn);
        if (_byRows.size() <= _uncovered.size())
            std::swap(_uncovered, _byRows);
    }
    if (_uncovered.size() > 1) {
        double kept = 0;
        Area around = _uncovered.front();
        for (const Area& part : _uncovered) {
            kept += (part.right - part.left) * (part.bottom - part.top);
            around = {std::min(around.left, part.left), std::min(around.top, part.top),
                      std::max(around.right, part.right), std::max(around.bottom, part.bottom)};
        }
        const double saved = (whole.right - whole.left) * (whole.bottom - whole.top) - kept;
        if (saved < PIECE_COST * double(_uncovered.size() - 1))
            _uncovered = {around};
    }
    for (const Area& part : _uncovered) {
        const auto u = [&](double x) { return between(x, piece.left, piece.right, piece.u0, piece.u1); };
        const auto v = [&](double y) { return between(y, piece.top, piece.bottom, piece.v0, piece.v1); };
        _pieces.push_back(
            {part.left, part.top, part.right, part.bottom, u(part.left), v(part.top), u(part.right), v(part.bottom)});
    }
}

void Trimmer::addCover(const Area& area) {
    const auto index = static_cast<std::uint32_t>(_cover.size());
    _cover.push_back(area);
    _metBy.push_back(0);
    for (std::size_t i = stripAt(area.top), end = stripAt(area.bottom); i <= end; ++i)
        _strips[i].push_back(index);
}

std::size_t Trimmer::stripAt(double y) const {
    return static_cast<std::size_t>(std::clamp((y - _stage.y) / STRIP, 0.0, double(_strips.size() - 1)));
}

void Trimmer::findOverlaps(const Area& area) {
    _overlaps.clear();
    ++_search;
    for (std::size_t i = stripAt(area.top), end = stripAt(area.bottom); i <= end; ++i) {
        for (const std::uint32_t index : _strips[i]) {
            if (std::exchange(_metBy[index], _search) == _search)
                continue;
            addOverlap(_cover[index], area);
        }
    }
}

void Trimmer::addOverlap(const Area& cover, const Area& area) {
    // Edges that nearly meet meet, so that no sliver is left to draw.
    const auto snap = [](double edge, double limit) { return std::abs(edge - limit) <= SLACK ? limit : edge; };
    const Area part{snap(std::max(cover.left, area.left), area.left), snap(std::max(cover.top, area.top), area.top),
                    snap(std::min(cover.right, area.right), area.right),
                    snap(std::min(cover.bottom, area.bottom), area.bottom)};
    if (part.right - part.left > SLACK && part.bottom - part.top > SLACK)
        _overlaps.push_back(part);
}

void Trimmer::findUncovered(const Area& area, bool isWhole) {
    _uncovered.clear();
    _open.clear();
    _edges.clear();
    _edges.push_back(area.top);
    _edges.push_back(area.bottom);
    for (const Area& overlap : _overlaps) {
        _edges.push_back(overlap.top);
        _edges.push_back(overlap.bottom);
    }
    std::sort(_edges.begin(), _edges.end());
    _edges.erase(std::unique(_edges.begin(), _edges.end()), _edges.end());

    // Strip by strip from the top, each cut where something in front begins or ends, with what spans the strip.
    std::sort(_overlaps.begin(), _overlaps.end(), [](const Area& a, const Area& b) { return a.top < b.top; });
    _spanning.clear();
    std::size_t nextOverlap = 0;
    for (std::size_t i = 0; i + 1 < _edges.size(); ++i) {
        const double top = _edges[i], bottom = _edges[i + 1];
        std::erase_if(_spanning, [top](const Area& overlap) { return overlap.bottom <= top; });
        for (; nextOverlap < _overlaps.size() && _overlaps[nextOverlap].top <= top; ++nextOverlap)
            _spanning.push_back(_overlaps[nextOverlap]);
        _gaps.clear();
        for (const Area& overlap : _spanning)
            _gaps.push_back({overlap.left, overlap.right});
        std::sort(_gaps.begin(), _gaps.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
        // Turns the covered stretches into the gaps between them, in place.
        double reached = area.left;
        std::size_t gapCount = 0;
        for (std::size_t j = 0, count = _gaps.size(); j < count; ++j) {
            const Coverage::Span covered = _gaps[j];
            if (covered.left > reached + SLACK)
                _gaps[gapCount++] = {reached, covered.left};
            reached = std::max(reached, covered.right);
        }
        _gaps.resize(gapCount);
        if (reached < area.right - SLACK)
            _gaps.push_back({reached, area.right});
        if (isWhole && !_gaps.empty())
            return _uncovered.push_back(area);

        const bool goesOn =
            _gaps.size() == _open.size() &&
            std::equal(_gaps.begin(), _gaps.end(), _open.begin(), [](const auto& gap, const Area& open) {
                return gap.left == open.left && gap.right == open.right;
            });
        if (goesOn) {
            for (Area& open : _open)
                open.bottom = bottom;
            continue;
        }
        _uncovered.insert(_uncovered.end(), _open.begin(), _open.end());
        _open.clear();
        for (const Coverage::Span& gap : _gaps)
            _open.push_back({gap.left, top, gap.right, bottom});
    }
    _uncovered.insert(_uncovered.end(), _open.begin(), _open.end());
}

} // namespace engine
