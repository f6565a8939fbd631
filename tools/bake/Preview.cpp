/*
 * Renders pictures for people to look at, and works out what they cost in memory. `preview` draws
 * one frame over its background. `contactSheets` makes a cell for each frame, renders the cells in
 * parallel, and only then lets `layOut` place them, because the layout needs the finished sizes.
 * `memoryCost` renders at double size just to count bytes. The parallel tasks share one `Library`,
 * so composing has to work from several threads at once.
 */
#include "bake/Preview.h"

#include "bake/Composer.h"
#include "bake/Support.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int GAP = 6;
constexpr int LABEL_HEIGHT = 18;
constexpr int LABEL_LETTER_WIDTH = 7;
constexpr uint32_t PAGE_COLOUR = 0xFF202428;

struct Cell {
    const Picture* picture;
    int frame;
    std::string label;
    Image image = {};
    size_t page = 0;
    int x = 0, y = 0;
};

// Only the first frame carries the name and size; later ones show just their number.
std::string labelOf(const Picture& picture, int frame) {
    if (frame > 0)
        return std::to_string(frame);
    return picture.name + " " + std::to_string(picture.width()) + "x" + std::to_string(picture.height());
}

/// Flows the cells into rows and pages, a clip beginning a row of its own. Gives the size of each page.
std::vector<Rect> layOut(std::vector<Cell>& cells, const PreviewOptions& options) {
    std::vector<Rect> pages(1);
    int x = GAP, y = 0;
    const Picture* previous = nullptr;
    for (Cell& cell : cells) {
        // Two cells of 100x50 with short labels are each 106 wide and 74 high, start at x 6 and
        // 112, and make a page of 218x74.
        const int width = std::max(cell.image.width, static_cast<int>(cell.label.size()) * LABEL_LETTER_WIDTH) + GAP;
        const int height = LABEL_HEIGHT + cell.image.height + GAP;
        // Stills flow on in the same row; a clip breaks it both where it starts and where it has
        // just ended.
        const bool newClip = previous && cell.frame == 0 && (cell.picture->frames > 1 || previous->frames > 1);
        if (newClip || x + width > options.pageWidth) {
            x = GAP;
            y = pages.back().height;
        }
        // A cell at the top of a page stays there even if it is too tall, and the page grows to
        // hold it; otherwise an empty page would be left behind.
        if (y > 0 && y + height > options.pageHeight) {
            pages.emplace_back();
            x = GAP;
            y = 0;
        }
        cell.page = pages.size() - 1;
        cell.x = x;
        cell.y = y + LABEL_HEIGHT;
        x += width;
        pages.back().width = std::max(pages.back().width, x);
        pages.back().height = std::max(pages.back().height, y + height);
        previous = cell.picture;
    }
    return pages;
}

} // namespace

Image preview(Library& library, const Picture& picture, int frame, const PreviewOptions& options) {
    const int width = static_cast<int>(std::ceil(picture.width() * options.zoom));
    const int height = static_cast<int>(std::ceil(picture.height() * options.zoom));
    Element ground{.name = "rect", .attributes = {{"width", "100%"}, {"height", "100%"}, {"fill", options.background}}};
    library.palette().apply(options.background, ground);
    Image image = rasterise("<svg xmlns=\"http://www.w3.org/2000/svg\">" + toXml(ground) + "</svg>", width, height,
                            picture.where);
    Image drawn = rasterise(compose(library, picture, frame), width, height, picture.where);

    const Canvas canvas = image.canvas();
    // Cairo takes its own reference to the surface, which therefore outlives the temporary canvas.
    cairo_set_source_surface(canvas.get(), cairo_get_target(drawn.canvas().get()), 0, 0);
    cairo_paint(canvas.get());
    if (options.hitBoxes && picture.hitbox) {
        const Box& box = *picture.hitbox;
        // The box is in fractions of the picture: an x of 0.25 at a width of 200 is drawn at 50.
        cairo_rectangle(canvas.get(), box.x * width, box.y * height, box.width * width, box.height * height);
        cairo_set_source_rgb(canvas.get(), 1, 0, 1);
        cairo_stroke(canvas.get());
    }
    return image;
}

std::vector<Image> contactSheets(Library& library, const std::vector<const Picture*>& pictures,
                                 const PreviewOptions& options) {
    std::vector<Cell> cells;
    for (const Picture* picture : pictures)
        for (int frame = 0; frame < picture->frameCount(); ++frame)
            cells.push_back({picture, frame, labelOf(*picture, frame)});
    // Each task writes only to its own cell, and the list no longer grows.
    inParallel(cells.size(),
               [&](size_t i) { cells[i].image = preview(library, *cells[i].picture, cells[i].frame, options); });

    std::vector<Image> pages;
    for (const Rect& size : layOut(cells, options))
        std::ranges::fill(pages.emplace_back(size.width, size.height).pixels, PAGE_COLOUR);
    for (const Cell& cell : cells) {
        Image& page = pages[cell.page];
        page.paste(cell.image, cell.x, cell.y);
        const Canvas canvas = page.canvas();
        cairo_set_source_rgb(canvas.get(), 1, 1, 1);
        cairo_set_font_size(canvas.get(), 12);
        cairo_move_to(canvas.get(), cell.x, cell.y - 5);
        cairo_show_text(canvas.get(), cell.label.c_str());
    }
    return pages;
}

size_t memoryCost(Library& library, const Picture& picture) {
    const int width = picture.width() * 2, height = picture.height() * 2;
    std::vector<Image> frames(static_cast<size_t>(picture.frameCount()));
    inParallel(frames.size(), [&](size_t i) {
        frames[i] = rasterise(compose(library, picture, static_cast<int>(i)), width, height, picture.where);
        if (picture.kind == Picture::Kind::Clip)
            frames[i] = frames[i].cropped(frames[i].inkBounds());
    });
    size_t bytes = 0;
    // A frame counts only if no earlier one equals it. Cropping has dropped the position, so in a
    // clip the same drawing moved elsewhere counts once.
    for (auto frame = frames.begin(); frame != frames.end(); ++frame)
        if (std::find(frames.begin(), frame, *frame) == frame)
            bytes += frame->bytes();
    return bytes;
}

} // namespace bake
