/*
 * Connects the page's calls to the game's shell, and the shell's picture to WebGL. start() must
 * come first, since the calls for frames and input use the game and the viewport that it sets up.
 * A frame uploads sheets, runs the steps that are due, with network replies before each, and
 * draws. Calls into the shell pass through one guard, which reports an exit or an exception to the
 * page and ignores what comes later. A picture that isn't ready stays owed and is tried again in
 * the next frame.
 */
#include "game/model/AssetsModel.h"
#include "host/common/Shell.h"
#include "host/common/StageSize.h"
#include "host/common/StepClock.h"
#include "host/web/PageServices.h"

#include <emscripten/bind.h>
#include <emscripten/html5.h>

#include <set>

namespace host {
namespace {

platform::Settings readSettings(const val& settings) {
    const auto text = [&](const char* name) { return settings[name].as<std::string>(); };
    // JavaScript hands the seed over as a double, which is exact for whole numbers up to 2^53.
    return {.seed = static_cast<std::uint64_t>(settings["seed"].as<double>()),
            .rankingEndpoint = text("ranking"),
            .probeAddress = text("probe"),
            .socialPageAddress = text("socialPage"),
            .bannerAdUnit = text("bannerAdUnit"),
            .interstitialAdUnit = text("interstitialAdUnit")};
}

/// The game on the page's canvas. page/game.js makes one, and hands it frames and input; positions are in the
/// canvas's pixels. Whatever ends the game, be it the player or a fault, is told to the page, once.
class WebHost {
public:
    explicit WebHost(val page) : _page(std::move(page)) {}

    void start(int width, int height) {
        guarded([&] {
            EmscriptenWebGLContextAttributes attributes;
            emscripten_webgl_init_context_attributes(&attributes);
            attributes.alpha = attributes.depth = attributes.antialias = false;
            if (emscripten_webgl_make_context_current(emscripten_webgl_create_context("#stage", &attributes)) != 0)
                throw std::runtime_error("this browser has no WebGL");
            _renderer.emplace();
            _game = std::make_unique<Game>(_page, stageSizeFor(width, height));
        });
        // Outside the guard above: after a failed start `_isOver` is set and this does nothing.
        // Otherwise it makes the viewport and draws the first picture.
        resize(width, height);
    }

    // Replaces the viewport, by which touches are mapped back to the stage, and draws at once
    // instead of at the next step.
    void resize(int width, int height) {
        withShell([&](Shell& shell) {
            _viewport.emplace(shell.overlay().area(), width, height);
            const engine::Transform placement = _viewport->fromStage();
            _page.call<void>("placeStage", placement.x, placement.y, placement.scaleX);
            draw();
        });
    }

    void frame(double milliseconds) {
        withShell([&](Shell& shell) {
            // The browser has shown the last frame by now.
            if (_renderer) {
                // The slice ends with this block, so the drawing further down isn't held to its
                // budget.
                const PageRasterizer::Slice slice(_game->rasterizer, Shell::SHEET_BUDGET);
                shell.uploadSheets(*_renderer);
            }
            // If no step is due, no replies run either, and the picture is drawn again only if it
            // is owed.
            const int steps = _clock.stepsDue(engine::Seconds(milliseconds / 1000));
            for (int i = 0; i < steps; ++i) {
                _game->network.poll();
                shell.step();
            }
            if (steps > 0 || _isPictureOwed)
                draw();
        });
    }

    void touch(int finger, platform::TouchPhase phase, double x, double y) {
        withShell([&](Shell& shell) {
            const engine::Point position = _viewport->toStage({x, y});
            shell.touch({finger, phase, position.x, position.y});
        });
    }
    void wheel(double x, double y, double notches) {
        withShell([&](Shell& shell) { shell.wheel(_viewport->toStage({x, y}), notches); });
    }
    void replaceText(const std::string& text) {
        withShell([&](Shell& shell) { shell.editText({platform::TextEdit::Kind::ReplaceAll, text}); });
    }
    void finishText() {
        withShell([](Shell& shell) { shell.editText({platform::TextEdit::Kind::Finish}); });
    }
    void back() {
        withShell([](Shell& shell) { shell.back(); });
    }
    // Pauses the clock on leaving and on returning alike, before the shell hears of the change.
    void setActive(bool isActive) {
        withShell([&](Shell& shell) {
            _clock.pause();
            shell.setActive(isActive);
            draw();
        });
    }

    // Without a renderer the game goes on: frame() still runs its steps, but uploads and drawing
    // are skipped until restoreContext().
    void loseContext() { _renderer.reset(); }
    void restoreContext() {
        guarded([&] { _renderer.emplace(); });
    }

private:
    // Made whole in start(). If a part throws, `_game` stays null, and the guard shuts out the
    // later calls that would use it.
    struct Game {
        Game(const val& page, platform::ScreenSize size)
            : device(page["device"], size, page["settings"]["verbose"].as<bool>()), files(page["files"]),
              rasterizer(page["drawings"], page["pictures"]), audio(page["audio"]), storage(page["storage"]),
              network(page["network"]), shell({.device = device,
                                               .files = files,
                                               .rasterizer = rasterizer,
                                               .audio = audio,
                                               .storage = storage,
                                               .network = network,
                                               .drawsInSlices = true,
                                               .decodesPicturesAside = true,
                                               .freesLetGo = false},
                                              readSettings(page["settings"])) {}

        PageDevice device;
        PageFiles files;
        PageRasterizer rasterizer;
        PageAudio audio;
        PageStorage storage;
        PageNetwork network;
        // Declared last: its constructor is handed the services above, which must exist by then
        // and are destroyed after it.
        Shell shell;
    };

    // An exit is noticed only when the action has run to its end, so a frame in which the player
    // leaves still finishes its steps and its picture.
    void guarded(const std::function<void()>& action) {
        if (_isOver)
            return;
        try {
            action();
            // Set before the page is told, so that a call which the page makes while it handles
            // the exit does nothing.
            _isOver = _game && _game->device.hasExited();
            if (_isOver)
                _page.call<void>("exit");
        } catch (const std::exception& error) {
            _isOver = true;
            _page.call<void>("fail", std::string(error.what()));
        }
    }
    void withShell(const std::function<void(Shell&)>& action) {
        guarded([&] { action(_game->shell); });
    }
    void draw() {
        if (!_renderer)
            return;
        _game->rasterizer.isForScreen = true;
        try {
            _game->shell.draw(*_renderer, *_viewport);
            _isPictureOwed = false;
        } catch (const platform::NotReady&) {
            // The canvas keeps the last picture for the frames that the page takes to decode what this one lacks,
            // which is all asked for now.
            _isPictureOwed = true;
            // Drawing stopped at the first thing that wasn't ready; uploading the sheets asks for
            // the others as well. Each goes once: quads on sheets A, A and none give a single
            // upload, of A.
            std::set<engine::Sheet*> sheets;
            for (const engine::DrawQuad& quad : _game->shell.picture())
                sheets.insert(quad.sheet);
            sheets.erase(nullptr);
            for (engine::Sheet* sheet : sheets) {
                // One sheet that isn't ready must not keep the rest from being asked for.
                try {
                    _renderer->upload(*sheet);
                } catch (const platform::NotReady&) {
                }
            }
        }
        _game->rasterizer.isForScreen = false;
    }

    val _page;
    // Empty before start() and while the context is lost.
    std::optional<engine::Renderer> _renderer;
    std::unique_ptr<Game> _game;
    std::optional<engine::Viewport> _viewport;
    StepClock _clock;
    bool _isOver = false;
    // Set when a picture wasn't ready. It makes frame() draw even with no step due, until a draw
    // succeeds.
    bool _isPictureOwed = false;
};

/// What page/main.js can have decoded while the cover waits for the tap. Nothing for a damaged manifest, which the
/// game names when it starts.
val drawingsOfTheStart(val files) {
    val paths = val::array();
    try {
        PageFiles pageFiles(std::move(files));
        engine::VectorLibrary symbols(pageFiles);
        for (const std::string& path : game::AssetsModel::drawingsOfTheStart(symbols))
            paths.call<void>("push", path);
    } catch (const std::exception&) {
        // A new array, so that no half-filled list gets out.
        return val::array();
    }
    return paths;
}

// The page reaches only what is bound here, under the quoted name, so a new method for it needs
// its own line.
EMSCRIPTEN_BINDINGS(murkon) {
    emscripten::function("drawingsOfTheStart", &drawingsOfTheStart);
    using platform::TouchPhase;
    emscripten::enum_<TouchPhase>("TouchPhase")
        .value("Began", TouchPhase::Began)
        .value("Moved", TouchPhase::Moved)
        .value("Ended", TouchPhase::Ended)
        .value("Cancelled", TouchPhase::Cancelled);
    emscripten::class_<WebHost>("WebHost")
        .constructor<val>()
        .function("start", &WebHost::start)
        .function("resize", &WebHost::resize)
        .function("frame", &WebHost::frame)
        .function("touch", &WebHost::touch)
        .function("wheel", &WebHost::wheel)
        .function("replaceText", &WebHost::replaceText)
        .function("finishText", &WebHost::finishText)
        .function("back", &WebHost::back)
        .function("setActive", &WebHost::setActive)
        .function("loseContext", &WebHost::loseContext)
        .function("restoreContext", &WebHost::restoreContext);
}

} // namespace
} // namespace host
