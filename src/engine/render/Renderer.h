#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Viewport.h"

#include <memory>
#include <optional>
#include <set>

namespace engine {

class Landing;

/// Draws with OpenGL ES 2. The host keeps one context current from the renderer's construction to its end.
///
/// When the context is lost, the host drops the renderer and makes another for the new context. Each sheet is then
/// uploaded again when it is next drawn.
class Renderer {
public:
    /// Throws std::runtime_error if the shaders can't be built.
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Brings a sheet to the GPU now, so that its first frame need not. Throws AssetError.
    const SheetImage& upload(Sheet& sheet);
    /// The same with pixels that were made elsewhere, from the sheet's source and at sizeLimit(). They are left unused
    /// if the sheet is on the GPU already.
    const SheetImage& upload(Sheet& sheet, const platform::Bitmap& pixels);
    /// The same for a host that makes sheets between frames: the pixels of a large sheet are made, and where it can be
    /// seen is learnt, in one call, and they are brought to the GPU in the next call for it, so that no frame both
    /// makes a large sheet and has the GPU take it in. Throws platform::NotReady after the first.
    const SheetImage& uploadInTurns(Sheet& sheet);
    /// Of pixels, in bytes: the smallest sheet that uploadInTurns() takes in two turns.
    static constexpr std::size_t LARGE_SHEET = std::size_t(4) << 20;
    /// What the sheets' sources are asked for.
    int sizeLimit() const { return _sizeLimit; }
    /// Fills the whole surface: the quads over `background`, and black bars around them. Throws AssetError, or
    /// platform::NotReady before it has touched the surface.
    void draw(const std::vector<DrawQuad>& quads, Color background, const Viewport& viewport);
    /// What draw() left on the surface, fully opaque.
    static platform::Bitmap readPixels(int width, int height);

    std::size_t sheetCount() const { return _textures->size(); }

private:
    struct Program {
        unsigned name = 0;
        int stageScale = -1;
        int wash = -1;
    };

    static Program link(const char* variant);
    bool isUploaded(const Sheet& sheet) const;
    void drawBatch(const Batch& batch);
    void reserveIndices();
    void adopt(Sheet& sheet, const platform::Bitmap& pixels, std::optional<Coverage> coverage = std::nullopt);

    /// A large sheet's pixels that wait for their next turn.
    struct Made {
        Handle<Sheet> sheet;
        platform::Bitmap pixels;
        Coverage coverage;
    };

    Batcher _batcher;
    /// The sheets watch this, to learn whether their texture is still there.
    std::shared_ptr<std::set<unsigned>> _textures = std::make_shared<std::set<unsigned>>();
    Program _solid, _plain, _shrinking;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::unique_ptr<Landing> _landing;
    int _sizeLimit = 0;
    std::optional<Made> _made;
};

} // namespace engine
