#pragma once

#include "engine/assets/Pixels.h"
#include "host/common/FileIndex.h"
#include "host/common/HostDevice.h"
#include "host/common/Loudspeaker.h"
#include "platform/Platform.h"

#include <emscripten/val.h>

#include <chrono>
#include <map>

// The platform's interfaces over the objects of page/, where the browser's side of each is done.
namespace host {

using emscripten::val;

class PageDevice final : public HostDevice {
public:
    PageDevice(val device, platform::ScreenSize size, bool isVerbose)
        : HostDevice(size, emscripten::vecFromJSArray<std::string>(device["languages"]), isVerbose),
          _device(std::move(device)) {}

    void beginTextInput(const platform::ScreenBox& box, const std::string& text) override {
        _device.call<void>("beginTextInput", box.x, box.y, box.width, box.height, text);
    }
    void endTextInput() override { _device.call<void>("endTextInput"); }

private:
    void openInBrowser(const std::string& url) override { _device.call<void>("open", url); }

    val _device;
};

class PageFiles final : public platform::Files {
public:
    explicit PageFiles(val files) : _files(std::move(files)), _index(read(FileIndex::FILE_NAME)) {}

    bool fetch(const std::string& folder) override { return _files.call<bool>("fetch", folder); }
    void release(const std::string& folder) override { _files.call<void>("release", folder); }
    std::vector<std::string> list(const std::string& folder) override { return _index.list(folder); }
    std::string read(const std::string& path) override {
        const val bytes = _files.call<val>("read", path);
        if (bytes.isUndefined())
            throw platform::AssetError("the asset " + path + " is missing");
        std::string content(bytes["length"].as<std::size_t>(), '\0');
        val(emscripten::typed_memory_view(content.size(), reinterpret_cast<std::uint8_t*>(content.data())))
            .call<void>("set", bytes);
        return content;
    }

private:
    val _files;
    FileIndex _index;
};

class PageRasterizer final : public platform::Rasterizer {
public:
    PageRasterizer(val drawings, val pictures) : _drawings(std::move(drawings)), _pictures(std::move(pictures)) {}

    /// Set while a frame is drawn, so that the drawings that it lacks are decoded before those of sheets made ahead,
    /// and the pictures that it lacks are decoded at once, as on a host that makes its pixels in its frames.
    bool isForScreen = false;

    /// While one lives, drawings are drawn until `budget` is spent, and after that the next one is not ready; the page
    /// keeps those drawn for the next slice, in which a sheet that is made again a frame later goes on from them. So a
    /// sheet is made across frames, and none of them spends more than the budget and one drawing on it.
    class Slice {
    public:
        Slice(PageRasterizer& rasterizer, std::chrono::steady_clock::duration budget)
            : _drawings(rasterizer._drawings) {
            _drawings.call<void>("beginSlice", std::chrono::duration<double, std::milli>(budget).count());
        }
        Slice(const Slice&) = delete;
        Slice& operator=(const Slice&) = delete;
        ~Slice() { _drawings.call<void>("endSlice"); }

    private:
        val& _drawings;
    };

    platform::Bitmap draw(const std::string& path, const platform::Matrix& m, int width, int height) override {
        if (width <= 0 || height <= 0)
            return engine::clearBitmap(width, height);
        // Asked first, since a drawing that is not ready is asked for again and again.
        const val pixels =
            _drawings.call<val>("draw", path, width, height, isForScreen, m.a, m.b, m.c, m.d, m.tx, m.ty);
        if (pixels.isUndefined())
            throw platform::AssetError("the drawing " + path + " is missing");
        if (pixels.isNull())
            throw platform::NotReady("the drawing " + path + " is being decoded or drawn");
        platform::Bitmap bitmap = engine::clearBitmap(width, height);
        val(emscripten::typed_memory_view(bitmap.pixels.size(), bitmap.pixels.data())).call<void>("set", pixels);
        _drawings.call<void>("release", pixels);
        engine::premultiply(bitmap);
        return bitmap;
    }
    void expect(const std::string& path) override { _drawings.call<void>("expect", path); }

    std::optional<platform::Bitmap> decodePicture(const std::string& path, std::string_view file, int width,
                                                  int height) override {
        const val pixels = _pictures.call<val>("decode", path, bytesOf(file), isForScreen);
        if (pixels.isNull())
            throw platform::NotReady("the picture " + path + " is being decoded");
        if (pixels.isUndefined() ||
            pixels["length"].as<std::size_t>() != static_cast<std::size_t>(width) * height * engine::CHANNELS) {
            _pictures.call<void>("release", pixels);
            return std::nullopt;
        }
        // Premultiplied by the page, which spares the frame a pass over them.
        platform::Bitmap bitmap = engine::clearBitmap(width, height);
        val(emscripten::typed_memory_view(bitmap.pixels.size(), bitmap.pixels.data())).call<void>("set", pixels);
        _pictures.call<void>("release", pixels);
        return bitmap;
    }
    void expectPicture(const std::string& path, std::string_view file) override {
        _pictures.call<void>("expect", path, bytesOf(file));
    }

private:
    /// A view that the page copies from, if it needs the bytes at all.
    static val bytesOf(std::string_view file) {
        return val(emscripten::typed_memory_view(file.size(), reinterpret_cast<const std::uint8_t*>(file.data())));
    }

    val _drawings;
    val _pictures;
};

class PageAudio final : public Loudspeaker {
public:
    explicit PageAudio(val audio) : _audio(std::move(audio)) {}

    platform::SoundId load(const std::string& path) override { return _audio.call<int>("load", path); }
    bool isReady(platform::SoundId sound) override { return _audio.call<bool>("isReady", sound); }
    void unload(platform::SoundId sound) override { _audio.call<void>("unload", sound); }
    platform::ChannelId play(platform::SoundId sound, int times, double volume) override {
        return _audio.call<unsigned>("play", sound, times, volume);
    }
    void setVolume(platform::ChannelId channel, double volume) override {
        _audio.call<void>("setVolume", channel, volume);
    }
    void stop(platform::ChannelId channel) override { _audio.call<void>("stop", channel); }
    void stopAll() override { _audio.call<void>("stopAll"); }
    bool isVoicePlaying() override { return _audio.call<bool>("isVoicePlaying"); }
    void setBackgroundVolume(double volume) override { _audio.call<void>("setBackgroundVolume", volume); }

private:
    val _audio;
};

class PageStorage final : public platform::Storage {
public:
    explicit PageStorage(val storage) : _storage(std::move(storage)) {}

    std::optional<std::string> read(const std::string& name) override {
        const val content = _storage.call<val>("read", name);
        return content.isNull() ? std::nullopt : std::optional(content.as<std::string>());
    }
    bool write(const std::string& name, const std::string& content) override {
        return _storage.call<bool>("write", name, content);
    }
    bool setAside(const std::string& name) override { return _storage.call<bool>("setAside", name); }

private:
    val _storage;
};

class PageNetwork final : public platform::Network {
public:
    explicit PageNetwork(val network) : _network(std::move(network)) {}

    void send(platform::HttpRequest request, std::function<void(const platform::HttpReply&)> onReply) override {
        const val body = request.body ? val(*request.body) : val::null();
        const int id = _network.call<int>("send", request.url, body, request.withKey, double(request.timeout.count()),
                                          double(request.replyLimit));
        _waiting[id] = std::move(onReply);
    }

    /// Runs the replies that have come.
    void poll() {
        while (!_waiting.empty()) {
            const val reply = _network.call<val>("takeReply");
            if (reply.isUndefined())
                return;
            const auto waiting = _waiting.extract(reply["id"].as<int>());
            waiting.mapped()({reply["status"].as<int>(), reply["body"].as<std::string>()});
        }
    }

private:
    val _network;
    std::map<int, std::function<void(const platform::HttpReply&)>> _waiting;
};

} // namespace host
