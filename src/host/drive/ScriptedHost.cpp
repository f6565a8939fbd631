/*
 * Runs the game's shell without a window, on a device that notes opened addresses and warnings,
 * and with audio that only notes names. step() polls the network and moves the shell on, look()
 * collects what can be seen, heard and found in the store, and shot() draws the current frame
 * offscreen. All of them share one Parts, which owns the host's pieces and is built once from the
 * options.
 */
#include "host/drive/ScriptedHost.h"

#include "host/drive/OffscreenSurface.h"
#include "host/drive/Png.h"
#include "host/native/DiskFiles.h"
#include "host/native/FileStorage.h"
#include "host/native/Folders.h"
#include "host/native/RsvgRasterizer.h"
#include "host/native/SilentAudio.h"
#include "host/network/NativeNetwork.h"

#include <nlohmann/json.hpp>

namespace host {
namespace {

constexpr const char* STORE_NAME = "HALT_MURKON";
/// While a real server is being asked, a step takes as long as it would on a screen; else no reply could be in time.
constexpr std::chrono::milliseconds NETWORK_PATIENCE{16};

class ScriptedDevice final : public HostDevice {
public:
    using HostDevice::HostDevice;

    // Both grow for as long as the host lives. ScriptedHost hands out references to them, so a
    // caller sees later entries too.
    std::vector<std::string> addresses, warnings;

    void warn(const std::string& line) override {
        warnings.push_back(line);
        HostDevice::warn(line);
    }

private:
    void openInBrowser(const std::string& url) override { addresses.push_back(url); }
};

platform::Settings settingsFor(const ScriptOptions& options) {
    return {.seed = options.seed,
            .rankingEndpoint = options.rankingEndpoint,
            .socialPageAddress = options.socialPageAddress,
            .bannerAdUnit = options.adverts ? "banner" : "",
            .interstitialAdUnit = options.adverts ? "interstitial" : ""};
}

// The parse is told not to throw: broken text gives a discarded value, which is no object, and so
// an empty map. Nulls, arrays and nested objects are left out of the result.
std::map<std::string, Look::StoredValue> readStore(platform::Storage& storage) {
    std::map<std::string, Look::StoredValue> values;
    const auto record = nlohmann::json::parse(storage.read(STORE_NAME).value_or(""), nullptr, false);
    if (!record.is_object())
        return values;
    for (const auto& [key, value] : record.items()) {
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_number_integer())
            values[key] = value.get<std::int64_t>();
        else if (value.is_number())
            values[key] = value.get<double>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
    }
    return values;
}

} // namespace

// The order of the members matters, as each is built from those above it: the data folder from the
// temporary one, storage and network from the data folder and the device, the shell from nearly
// all. Destruction runs backwards, so the shell goes first and a temporary folder is removed last.
struct ScriptedHost::Parts {
    explicit Parts(const ScriptOptions& options)
        : temporaryFolder(options.dataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
          dataFolder(temporaryFolder ? temporaryFolder->path() : options.dataFolder), settings(settingsFor(options)),
          device(stageSizeFor(options.size.width, options.size.height), {options.language}, options.isVerbose),
          files(options.assetFolder.empty() ? findAssetFolder() : options.assetFolder) {}

    std::unique_ptr<TemporaryFolder> temporaryFolder;
    std::filesystem::path dataFolder;
    platform::Settings settings;
    ScriptedDevice device;
    DiskFiles files;
    RsvgRasterizer rasterizer{files};
    std::vector<std::string> sounds;
    // The callback holds the address of this Parts, which therefore must not move; ScriptedHost
    // keeps it on the heap.
    SilentAudio audio{[this](const std::string& name) { sounds.push_back(name); }};
    FileStorage storage{dataFolder, device.warner()};
    NativeNetwork network{dataFolder, settings, device.warner()};
    // Empty until the first shot, so a script that takes none sets up no graphics. The renderer
    // comes second so that it is destroyed while the surface still exists.
    std::optional<OffscreenSurface> surface;
    std::optional<engine::Renderer> renderer;
    Shell shell{{device, files, rasterizer, audio, storage, network, nullptr, false}, settings};
    std::int64_t steps = 0;
};

ScriptedHost::ScriptedHost(const ScriptOptions& options) : _parts(std::make_unique<Parts>(options)) {}

ScriptedHost::~ScriptedHost() = default;

void ScriptedHost::step(std::int64_t count) {
    for (; count > 0; --count) {
        // After the game has exited the network is left alone, but the shell is still stepped and
        // the steps still count.
        if (!_parts->device.hasExited())
            _parts->network.poll(NETWORK_PATIENCE);
        _parts->shell.step();
        ++_parts->steps;
    }
}

bool ScriptedHost::text(const std::string& typed) {
    if (!shell().runtime().onTextEdit)
        return false;
    shell().editText({platform::TextEdit::Kind::Insert, typed});
    return true;
}

Look ScriptedHost::look() {
    Look look = lookAt(shell());
    look.step = _parts->steps;
    look.exited = _parts->device.hasExited();
    // Taking the list empties it, so a look reports just the sounds started since the look before.
    look.sounds = std::exchange(_parts->sounds, {});
    look.store = readStore(_parts->storage);
    return look;
}

platform::Bitmap ScriptedHost::shot() {
    const auto [width, height] = _parts->device.screenSize();
    if (!_parts->renderer) {
        _parts->surface.emplace(width, height);
        _parts->renderer.emplace();
    }
    shell().draw(*_parts->renderer, {shell().overlay().area(), width, height});
    return engine::Renderer::readPixels(width, height);
}

void ScriptedHost::shot(const std::filesystem::path& file) {
    writePng(shot(), file);
}

Shell& ScriptedHost::shell() {
    return _parts->shell;
}

const std::vector<std::string>& ScriptedHost::openedAddresses() const {
    return _parts->device.addresses;
}

const std::vector<std::string>& ScriptedHost::warnings() const {
    return _parts->device.warnings;
}

bool ScriptedHost::isNetworkIdle() const {
    return _parts->network.isIdle();
}

platform::ScreenSize ScriptedHost::stageSize() const {
    return _parts->device.screenSize();
}

} // namespace host
