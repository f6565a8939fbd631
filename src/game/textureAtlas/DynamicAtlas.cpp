#include "game/textureAtlas/DynamicAtlas.h"

#include "engine/Runtime.h"
#include "engine/assets/Pixels.h"
#include "engine/assets/ShelfPacker.h"
#include "engine/assets/XmlFile.h"

namespace game {
namespace {

using engine::Rect;
using engine::VectorClip;

/// Without it, 1136 * (2048 / 1136.0) would round up to 2049.
constexpr double ROUNDING_SLACK = 1e-6;
constexpr double LONGEST_SIDE = 1 << 16;
constexpr std::size_t FRAME_DIGITS = 5;

/// The child at the build's scale, about its own origin.
VectorClip prepared(VectorClip child, const AtlasOptions& options) {
    const double pixels = options.scaleFactor * options.density;
    child.transform = engine::concatenated(child.transform, {.a = pixels, .d = pixels});
    for (engine::Filter& filter : child.filters)
        filter = filter.scaled(pixels);
    if (!options.preserveColor)
        child.colorTransform = {};
    return child;
}

/// The whole pixels that the child's current frame needs, with the margin and whatever its filters spill.
Rect getRealBounds(const VectorClip& child, unsigned margin) {
    const Rect bounds = child.bounds();
    Rect real{0, 0, std::ceil(bounds.width - ROUNDING_SLACK) + 2.0 * margin,
              std::ceil(bounds.height - ROUNDING_SLACK) + 2.0 * margin};
    Rect measured = real;
    for (const engine::Filter& filter : child.filters) {
        measured = filter.outputRect({0, 0, measured.width, measured.height});
        real = real.united(measured);
    }
    return {real.x + std::floor(bounds.x + ROUNDING_SLACK), real.y + std::floor(bounds.y + ROUNDING_SLACK),
            std::max(real.width, 1.0), std::max(real.height, 1.0)};
}

Rect boundsOfAllFrames(VectorClip clip, unsigned margin) {
    Rect all;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        all = all.united(getRealBounds(clip, margin));
    }
    return all;
}

platform::Matrix viewOf(const VectorClip& child, const Rect& real, const AtlasOptions& options) {
    const Rect bounds = child.bounds();
    if (!options.repeat || options.margin > 0 || !child.filters.empty() || bounds.isEmpty())
        return {.tx = options.margin - real.x, .ty = options.margin - real.y};
    // A band is stretched over the fraction of a pixel that rounding added, which would show as a seam at every turn.
    const double across = real.width / bounds.width;
    const double down = real.height / bounds.height;
    return {.a = across, .d = down, .tx = -bounds.x * across, .ty = -bounds.y * down};
}

std::string appendIntToString(const std::string& text, int number) {
    const std::string digits = std::to_string(number);
    return text + std::string(FRAME_DIGITS - std::min(FRAME_DIGITS, digits.size()), '0') + digits;
}

std::string attribute(const std::string& name, const std::string& value) {
    std::string escaped;
    for (const char c : value)
        escaped += c == '"' ? "&quot;" : c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return ' ' + name + "=\"" + escaped + '"';
}

std::string attribute(const std::string& name, double value) {
    return attribute(name, std::to_string(std::llround(value)));
}

platform::Bitmap drawSheet(platform::Rasterizer& rasterizer, const std::vector<TextureItem>& items, const Rect& size,
                           int sizeLimit) {
    const double shrink = std::min(1.0, sizeLimit / std::max(size.width, size.height));
    const auto shrunk = [shrink](double length) { return static_cast<int>(std::lround(length * shrink)); };
    const auto drawItem = [&](const TextureItem& item) {
        const Rect& place = item.place;
        const int width = std::max(1, shrunk(place.right()) - shrunk(place.x));
        const int height = std::max(1, shrunk(place.bottom()) - shrunk(place.y));
        const platform::Matrix fit{.a = width / place.width, .d = height / place.height};
        return item.graphic.draw(rasterizer, engine::concatenated(fit, item.view), width, height, shrink);
    };

    // Nearly every symbol is one picture that fills its sheet, and some are a whole screen: spare them the copy.
    if (items.size() == 1)
        return drawItem(items[0]);
    platform::Bitmap sheet = engine::clearBitmap(std::max(1, shrunk(size.width)), std::max(1, shrunk(size.height)));
    for (const TextureItem& item : items)
        engine::drawOver(sheet, drawItem(item), shrunk(item.place.x), shrunk(item.place.y));
    return sheet;
}

} // namespace

engine::TextureAtlas DynamicAtlas::fromMovieClipContainer(VectorClip container, const AtlasOptions& options) {
    const std::string symbol = container.name;
    const std::vector<TextureItem> items = layoutChildren(std::move(container), options);
    Rect size;
    for (const TextureItem& item : items)
        size = size.united(item.place);
    if (items.empty() || !(size.width <= LONGEST_SIDE && size.height <= LONGEST_SIDE))
        throw platform::AssetError("the symbol \"" + symbol + "\" is " + (items.empty() ? "empty" : "too large"));

    platform::Rasterizer& rasterizer = engine::Runtime::current().platform().rasterizer;
    const auto shared = std::make_shared<const std::vector<TextureItem>>(items);
    const auto sheet = engine::make<engine::Sheet>(
        [&rasterizer, shared, size](int sizeLimit) { return drawSheet(rasterizer, *shared, size, sizeLimit); });
    sheet->expect = [&rasterizer, shared] {
        for (const TextureItem& item : *shared)
            item.graphic.expect(rasterizer);
    };
    sheet->repeats = options.repeat;
    sheet->key = symbol;
    const engine::XmlFile description("the atlas of \"" + symbol + '"', describe(items));
    engine::TextureAtlas atlas(sheet, static_cast<int>(size.width), static_cast<int>(size.height),
                               (options.repeat ? options.scaleFactor : 1) * options.density,
                               description.root("TextureAtlas"));
    return atlas;
}

std::vector<TextureItem> DynamicAtlas::layoutChildren(VectorClip container, const AtlasOptions& options) {
    std::vector<TextureItem> items;
    engine::ShelfPacker packer(DEFAULT_CANVAS_WIDTH);
    std::string currentLab;
    container.gotoAndStop(1);
    for (const VectorClip& original : container.children()) {
        VectorClip child = prepared(original, options);
        const Rect common = options.checkBounds && child.isClip() ? boundsOfAllFrames(child, options.margin) : Rect{};
        for (int frame = 1; frame <= child.totalFrames(); ++frame) {
            child.gotoAndStop(frame);
            const Rect real = getRealBounds(child, options.margin);
            const std::string label = child.currentLabel() == currentLab ? "" : child.currentLabel();
            if (!label.empty())
                currentLab = label;
            items.push_back({.graphic = child,
                             .view = viewOf(child, real, options),
                             .textureName = appendIntToString(child.name + '_', frame - 1),
                             .frameName = label,
                             .frame = {common.x - real.x, common.y - real.y, common.width, common.height},
                             .place = packer.place(real.width, real.height)});
        }
    }
    return items;
}

std::string DynamicAtlas::describe(const std::vector<TextureItem>& items) {
    std::string xml = "<TextureAtlas imagePath=\"atlas.png\">\n";
    for (const TextureItem& item : items) {
        xml += "<SubTexture" + attribute("name", item.textureName) + attribute("x", item.place.x) +
               attribute("y", item.place.y) + attribute("width", item.place.width) +
               attribute("height", item.place.height) + attribute("frameX", item.frame.x) +
               attribute("frameY", item.frame.y) + attribute("frameWidth", item.frame.width) +
               attribute("frameHeight", item.frame.height) +
               (item.frameName.empty() ? "" : attribute("frameLabel", item.frameName)) + "/>\n";
    }
    return xml + "</TextureAtlas>\n";
}

} // namespace game
