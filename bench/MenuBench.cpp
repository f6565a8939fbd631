// The two heavy menu views, rasterised, uploaded and drawn as on the desktop, but with software GL. The targets: the
// flag strip opens within 300 ms, a list of 1,000 rows within 200 ms, and a frame of scrolling is far below 16 ms.

#include "game/model/AssetsModel.h"
#include "game/view/Game.h"
#include "game/view/widget/menu/Rankings.h"
#include "host/drive/OffscreenSurface.h"
#include "host/drive/ScriptedHost.h"

#include <benchmark/benchmark.h>

namespace {

using game::ModelLocator;

/// A game at its main menu, on a screen whose width is the benchmark's argument.
class MenuScene {
public:
    explicit MenuScene(const benchmark::State& state)
        : _size{static_cast<int>(state.range()), static_cast<int>(state.range() * 640 / 1136)} {
        engine::SheetQueue& sheets = _host.shell().runtime().sheets();
        sheets.open(true);
        _host.step(120);
        _host.down(0, {});
        _host.up(0, {});
        // The menus' sheets are made behind the loading screen that follows, as on the desktop.
        for (int step = 0; step < 120; ++step) {
            while (sheets.isWaiting())
                _renderer.upload(*sheets.waiting().front().get());
            _host.step(1);
        }
        enter(ModelLocator::STATE_MAIN_MENU);
    }

    host::ScriptedHost& host() { return _host; }

    void enter(game::ScreenState screen) {
        game::model().game->setState(screen);
        draw();
    }

    /// With every flag in it.
    void showThousandRows() {
        std::vector<game::RankingEntry> entries;
        while (entries.size() < 1000)
            for (const auto& [name, country] : game::assetsModel().countries)
                entries.push_back({name, country.localeID, "12345"});
        entries.resize(1000);
        game::model().ranking->showRanking(entries);
        draw();
    }

private:
    void draw() {
        _host.shell().draw(_renderer, {_host.shell().overlay().area(), _size.width, _size.height});
        // Waits for the driver.
        engine::Renderer::readPixels(1, 1);
    }

    platform::ScreenSize _size;
    host::OffscreenSurface _surface{_size.width, _size.height};
    engine::Renderer _renderer;
    host::ScriptedHost _host{{.size = _size}};
};

void openFlagStrip(benchmark::State& state) {
    MenuScene scene(state);
    for (auto _ : state)
        scene.enter(ModelLocator::STATE_PROFILE);
}

void openThousandRows(benchmark::State& state) {
    MenuScene scene(state);
    for (auto _ : state) {
        state.PauseTiming();
        scene.enter(ModelLocator::STATE_RANKING);
        state.ResumeTiming();
        scene.showThousandRows();
    }
}

/// The game's own share of a frame in which every row in view is new.
void scrollThousandRows(benchmark::State& state) {
    MenuScene scene(state);
    scene.enter(ModelLocator::STATE_RANKING);
    scene.showThousandRows();
    const engine::Point middle = scene.host().shell().overlay().area().center();
    scene.host().down(0, middle);
    bool isAway = false;
    for (auto _ : state) {
        isAway = !isAway;
        scene.host().move(0, {middle.x, middle.y - (isAway ? 5000 : 0)});
        scene.host().shell().step();
        benchmark::DoNotOptimize(scene.host().shell().picture());
    }
}

void onTwoScreens(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1136)->Arg(2272)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(openFlagStrip)->Apply(onTwoScreens);
BENCHMARK(openThousandRows)->Apply(onTwoScreens);
BENCHMARK(scrollThousandRows)->Apply(onTwoScreens);

} // namespace

BENCHMARK_MAIN();
