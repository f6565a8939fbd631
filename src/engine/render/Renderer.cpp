/*
 * Turns the batcher's frame into OpenGL ES calls and brings sheets to the GPU as textures. A draw
 * first builds the frame, which uploads sheets that are not there yet, then clears the surface,
 * fills one vertex buffer and issues the draw calls of each batch. Sheets and renderer share a set
 * of texture names: a sheet watches it weakly, so it can tell whether its texture still exists and
 * who must delete it. Much rests on GL's bound state: the index buffer stays bound, and whatever
 * binds other vertices must put the renderer's own buffer back.
 */
#include "engine/render/Renderer.h"

#include "platform/Rasterizer.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <stdexcept>

namespace engine {
namespace {

/// Bigger sheets would cost more memory than they add sharpness.
constexpr int LARGEST_SHEET = 4096;
/// As many as 16-bit indices can reach.
constexpr std::size_t QUADS_PER_CALL = 0x10000 / 4;

// These numbers are the attribute locations themselves: linking binds them in every program, so
// one call of pointAtQuad() serves whichever program is in use.
enum Attribute : GLuint { POSITION, SAMPLING, TINT };

// `stageScale` is (2 / width, -2 / height), which maps stage pixels to GL's -1 to 1 and turns y
// upwards. On a stage of 800 by 600, (400, 300) gives 1 - 1 and -1 + 1, the centre.
constexpr const char* VERTEX_SHADER = R"(
    uniform vec2 stageScale;
    attribute vec2 position;
    attribute vec4 sampling;
    attribute vec4 tint;
    varying vec4 place;
    varying vec4 color;
    void main() {
        gl_Position = vec4(position * stageScale + vec2(-1.0, 1.0), 0.0, 1.0);
        place = sampling;
        color = tint;
    })";

// Sheets have no mipmaps: WebGL 1 allows them only for powers of two, and they would cost a third more memory.
constexpr const char* FRAGMENT_SHADER = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D sheet;
    uniform vec4 wash;
    varying vec4 place;
    varying vec4 color;
    void main() {
    #if defined(SOLID)
        gl_FragColor = color;
    #elif defined(PLAIN)
        gl_FragColor = color * texture2D(sheet, place.xy);
    #else
        // On a turned grid, so that no two samples share a row or a column.
        vec2 one = place.zw * vec2(1.0, 3.0), other = place.zw * vec2(3.0, -1.0);
        gl_FragColor = color * 0.25 * (texture2D(sheet, place.xy + one) + texture2D(sheet, place.xy - one)
                                       + texture2D(sheet, place.xy + other) + texture2D(sheet, place.xy - other));
    #endif
        // What a translucent colour over the whole stage, drawn later, would have made of this.
        gl_FragColor.rgb = gl_FragColor.rgb * (1.0 - wash.a) + wash.rgb * gl_FragColor.a;
    })";

using TextureNames = std::set<unsigned>;

// A sheet may outlive the renderer that made its texture. The weak pointer to the renderer's set
// of names tells the two cases apart.
class GlSheet final : public SheetImage {
public:
    GlSheet(const platform::Bitmap& bitmap, std::optional<Coverage> learnt, bool isPacked16,
            const std::shared_ptr<TextureNames>& owner)
        : SheetImage(bitmap, learnt ? std::move(*learnt) : Coverage(bitmap)), _owner(owner) {
        glGenTextures(1, &_name);
        owner->insert(_name);
        bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The packed texels are a temporary that lives until fill() returns. That is long enough,
        // as glTexImage2D has read them by then.
        if (isPacked16)
            fill(GL_UNSIGNED_SHORT_4_4_4_4, pack(bitmap).data());
        else
            fill(GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }

    // Once the owner is gone its destructor has deleted the texture, and a newer context may have
    // given the same number to another one, so the name must then be left alone.
    ~GlSheet() override {
        if (const auto owner = _owner.lock()) {
            owner->erase(_name);
            glDeleteTextures(1, &_name);
        }
    }

    bool belongsTo(const std::shared_ptr<TextureNames>& owner) const { return _owner.lock() == owner; }
    void bind() const { glBindTexture(GL_TEXTURE_2D, _name); }
    GLuint name() const { return _name; }

private:
    static std::vector<std::uint16_t> pack(const platform::Bitmap& bitmap) {
        std::vector<std::uint16_t> packed(bitmap.pixels.size() / 4);
        // Rounds to the nearest of sixteen levels, which lie 17 apart: 8 gives 16 / 17 = 0, 9
        // gives 17 / 17 = 1, and 255 gives 263 / 17 = 15, so full opacity is kept.
        const auto nibble = [](std::uint8_t value) { return (value + 8) / 17; };
        const std::uint8_t* pixel = bitmap.pixels.data();
        for (std::uint16_t& texel : packed) {
            texel = static_cast<std::uint16_t>(nibble(pixel[0]) << 12 | nibble(pixel[1]) << 8 | nibble(pixel[2]) << 4 |
                                               nibble(pixel[3]));
            pixel += 4;
        }
        return packed;
    }

    // Fills whichever texture is bound, so bind() has to come first.
    void fill(GLenum type, const void* texels) const {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, type, texels);
    }

    std::weak_ptr<TextureNames> _owner;
    GLuint _name = 0;
};

// A deleted shader lives on while it is attached, so it goes when its program does. A failed
// compilation shows up as a failed link.
void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Makes `quad` the one that index 0 refers to, since 16-bit indices can't reach further quads by
// themselves. GL records the array buffer bound at this moment, so the right one must be bound
// before the call.
void pointAtQuad(std::size_t quad) {
    const auto point = [&](Attribute attribute, GLint size, GLenum type, std::size_t offset) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
        const auto* start = reinterpret_cast<const void*>(quad * 4 * sizeof(Vertex) + offset);
        // Only the colour bytes are normalized, so that 255 reaches the shader as 1.0.
        glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
    };
    point(POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    // Four floats from `u` on take in `v`, `spreadU` and `spreadV` too, so these fields must stay
    // together and in this order.
    point(SAMPLING, 4, GL_FLOAT, offsetof(Vertex, u));
    point(TINT, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

/// `color` under `wash`.
std::array<float, 3> washed(Color color, const Wash& wash) {
    const auto channel = [](Color value) { return static_cast<float>(value & 0xFF) / 255; };
    const std::array<float, 3> plain{channel(color >> 16), channel(color >> 8), channel(color)};
    std::array<float, 3> result{};
    // The wash's colour is added without its alpha, so it must be premultiplied already. White
    // under a black wash of alpha 0.5 gives 1 * 0.5 + 0 = 0.5. The fragment shader does the same
    // sum.
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = plain[i] * (1 - wash.alpha) + wash.color[i];
    return result;
}

// Heeds the scissor but not the viewport.
void clear(const std::array<float, 3>& color) {
    glClearColor(color[0], color[1], color[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

/// A browser's GL may keep an upload's pixels staged until its texture is first drawn, and a sheet that was made well
/// ahead of its first frame was seen to cost the GPU process far more than its texture. So each sheet is drawn once as
/// soon as it is made: by a triangle that covers nothing, onto a target of its own, so that the canvas is left as it
/// is.
class Landing {
public:
    Landing() {
        glGenTextures(1, &_target);
        glBindTexture(GL_TEXTURE_2D, _target);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _target, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Three equal vertices make a triangle without area.
        const std::array<Vertex, 3> nowhere{};
        glGenBuffers(1, &_vertices);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glBufferData(GL_ARRAY_BUFFER, sizeof(nowhere), nowhere.data(), GL_STATIC_DRAW);
    }
    Landing(const Landing&) = delete;
    Landing& operator=(const Landing&) = delete;
    ~Landing() {
        glDeleteBuffers(1, &_vertices);
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteTextures(1, &_target);
    }

    /// Leaves the program in use and the landing's vertices bound.
    void land(GLuint texture, GLuint program) const {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glUseProgram(program);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        pointAtQuad(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

private:
    GLuint _target = 0;
    GLuint _framebuffer = 0;
    GLuint _vertices = 0;
};

// The batcher's callback holds `this`, so a renderer must stay where it was built. It runs within
// draw(), while the frame is being built.
Renderer::Renderer()
    : _batcher([this](Sheet& sheet) -> const SheetImage& { return upload(sheet); }), _solid(link("SOLID")),
      _plain(link("PLAIN")), _shrinking(link("SHRINKING")) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_sizeLimit);
    _sizeLimit = std::min(_sizeLimit, LARGEST_SHEET);
    // Rows of 16-bit texels may end off a multiple of four: three texels take 6 bytes, where GL's
    // default alignment would look for the next row after 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
    // For premultiplied colours. It also keeps the surface opaque: over an alpha of 1, a source
    // alpha of a leaves a + (1 - a) = 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);

    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    for (const Attribute attribute : {POSITION, SAMPLING, TINT})
        glEnableVertexAttribArray(attribute);
    reserveIndices();
    _landing = std::make_unique<Landing>();
    // The landing left its own vertices bound, and draw() fills whatever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
}

// Sheets that live on find the set of names gone and leave their textures alone. The context must
// still be current here, and for the landing, which goes after this body.
Renderer::~Renderer() {
    for (const GLuint name : *_textures)
        glDeleteTextures(1, &name);
    for (const GLuint name : {_vertexBuffer, _indexBuffer})
        glDeleteBuffers(1, &name);
    for (const Program& program : {_solid, _plain, _shrinking})
        glDeleteProgram(program.name);
}

Renderer::Program Renderer::link(const char* variant) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    // The shader's text begins with a line break, which ends the #define. SHRINKING is tested
    // nowhere in it and so takes the #else branch.
    attach(program, GL_FRAGMENT_SHADER, std::string("#define ") + variant + FRAGMENT_SHADER);
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, SAMPLING, "sampling");
    glBindAttribLocation(program, TINT, "tint");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
    }
    return {program, glGetUniformLocation(program, "stageScale"), glGetUniformLocation(program, "wash")};
}

void Renderer::reserveIndices() {
    std::vector<std::uint16_t> indices;
    indices.reserve(QUADS_PER_CALL * 6);
    for (std::size_t quad = 0; quad < QUADS_PER_CALL; ++quad) {
        // Two triangles that share the edge from top right to bottom left. The last quad ends at
        // 16383 * 4 + 3 = 65535, the highest 16-bit index.
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    }
    glGenBuffers(1, &_indexBuffer);
    // Stays bound from here on, as drawBatch() passes only an offset of zero into it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(indices[0])), indices.data(),
                 GL_STATIC_DRAW);
}

const SheetImage& Renderer::upload(Sheet& sheet) {
    if (isUploaded(sheet))
        return static_cast<const SheetImage&>(*sheet.gpuImage);
    if (_made && _made->sheet.get() == &sheet) {
        // Empties the waiting place first, so the pixels are freed when this block ends, even if
        // the upload throws.
        Made made = std::move(*std::exchange(_made, std::nullopt));
        adopt(sheet, made.pixels, std::move(made.coverage));
    } else {
        adopt(sheet, sheet.makePixels(_sizeLimit));
    }
    return static_cast<const SheetImage&>(*sheet.gpuImage);
}

const SheetImage& Renderer::uploadInTurns(Sheet& sheet) {
    if (isUploaded(sheet) || (_made && _made->sheet.get() == &sheet))
        return upload(sheet);
    // One sheet waits at a time. Asking for another drops the waiting pixels before new ones are
    // made, so two large sheets are not held at once, and the dropped sheet has to start over.
    _made.reset();
    platform::Bitmap pixels = sheet.makePixels(_sizeLimit);
    // 1024 by 1024 pixels are exactly 4 MiB and wait a turn, while 1024 by 1023 go to the GPU at
    // once.
    if (pixels.pixels.size() < LARGE_SHEET) {
        adopt(sheet, pixels);
        return static_cast<const SheetImage&>(*sheet.gpuImage);
    }
    Coverage coverage(pixels);
    _made = Made{Handle<Sheet>(&sheet), std::move(pixels), std::move(coverage)};
    throw platform::NotReady("the sheet " + sheet.key + " goes to the GPU in the next turn");
}

const SheetImage& Renderer::upload(Sheet& sheet, const platform::Bitmap& pixels) {
    if (!isUploaded(sheet))
        adopt(sheet, pixels);
    return static_cast<const SheetImage&>(*sheet.gpuImage);
}

// The sheet gets its new image only after the landing, and any image it had is released by that
// assignment.
void Renderer::adopt(Sheet& sheet, const platform::Bitmap& pixels, std::optional<Coverage> coverage) {
    auto image = std::make_unique<GlSheet>(pixels, std::move(coverage), sheet.isPacked16, _textures);
    _landing->land(image->name(), _plain.name);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    sheet.gpuImage = std::move(image);
}

// An image that was only measured is no GlSheet, and one from an earlier renderer has another
// owner or none. Both count as not uploaded and are replaced.
bool Renderer::isUploaded(const Sheet& sheet) const {
    const auto* image = dynamic_cast<const GlSheet*>(sheet.gpuImage.get());
    return image && image->belongsTo(_textures);
}

void Renderer::draw(const std::vector<DrawQuad>& quads, Color background, const Viewport& viewport) {
    // Must come first: it may upload sheets, which changes the bound program, buffer and
    // framebuffer, and it may throw while the surface still shows the last frame.
    const Frame& frame = _batcher.build(quads, viewport.stage, viewport.fromStage().scaleX);

    const Rect& box = viewport.box;
    // GL counts rows from the bottom. On a surface 1000 high, a box from 100 to 700 starts at 1000
    // - 700 = 300.
    const GLint left = GLint(box.x), bottom = GLint(viewport.surface.height - box.bottom());
    glViewport(left, bottom, GLsizei(box.width), GLsizei(box.height));
    // The bars lie outside the stage, and so outside its washes.
    const std::array<float, 3> bars{}, ground = washed(background, frame.backgroundWash);
    clear(bars);
    if (ground != bars) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, bottom, GLsizei(box.width), GLsizei(box.height));
        clear(ground);
        glDisable(GL_SCISSOR_TEST);
    }

    // Uniforms belong to a program, so each one needs its own copy.
    for (const Program& program : {_solid, _plain, _shrinking}) {
        glUseProgram(program.name);
        glUniform2f(program.stageScale, float(2 / viewport.stage.width), float(-2 / viewport.stage.height));
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(frame.vertices.size() * sizeof(Vertex)), frame.vertices.data(),
                 GL_STREAM_DRAW);
    for (const Batch& batch : frame.batches)
        drawBatch(batch);
}

void Renderer::drawBatch(const Batch& batch) {
    const Program& program = !batch.image ? _solid : batch.shrinks ? _shrinking : _plain;
    glUseProgram(program.name);
    const Wash& wash = batch.wash;
    glUniform4f(program.wash, wash.color[0], wash.color[1], wash.color[2], wash.alpha);
    if (batch.image)
        static_cast<const GlSheet*>(batch.image)->bind();
    // 20000 quads take two calls, of 16384 and 3616. Each points the attributes anew, so that the
    // same indices serve again.
    for (std::size_t done = 0; done < batch.quadCount; done += QUADS_PER_CALL) {
        pointAtQuad(batch.firstQuad + done);
        glDrawElements(GL_TRIANGLES, GLsizei(std::min(batch.quadCount - done, QUADS_PER_CALL) * 6), GL_UNSIGNED_SHORT,
                       nullptr);
    }
}

platform::Bitmap Renderer::readPixels(int width, int height) {
    const std::ptrdiff_t stride = std::ptrdiff_t(width) * 4;
    platform::Bitmap bitmap{width, height, std::vector<std::uint8_t>(stride * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * stride; };
    // GL hands over the bottom row first, so rows trade places from the outside in. Of five rows,
    // 0 and 4 swap, then 1 and 3, and the middle one stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return bitmap;
}

} // namespace engine
