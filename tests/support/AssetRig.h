/*
 * Gives asset tests an engine runtime whose platform lives in memory. A test puts text into the
 * files, asks the runtime for assets, and then reads what the rasterizer and the audio recorded.
 * The rasterizer gets its box sizes from the same files, so one entry decides both whether a
 * drawing exists and how large it is. The remaining services give empty or negative answers. The
 * fixture's members refer to one another, so the order of their declarations matters.
 */
#pragma once

#include "engine/Runtime.h"
#include "engine/assets/Pixels.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace support {

class MemoryFiles final : public platform::Files {
public:
    std::map<std::string, std::string> contents;
    /// Folders that have not arrived yet.
    std::set<std::string> late;

    // Erasing a folder's name from `late` makes it arrive at the next call.
    bool fetch(const std::string& folder) override { return !late.contains(folder); }
    // Goes into subfolders and gives paths relative to the folder: with "a/b/c" in the contents,
    // "a" lists "b/c". The added slash keeps "ab/c" out. The names come sorted, as the map keeps
    // them.
    std::vector<std::string> list(const std::string& folder) override {
        std::vector<std::string> names;
        for (const auto& [path, bytes] : contents)
            if (path.starts_with(folder + '/'))
                names.push_back(path.substr(folder.size() + 1));
        return names;
    }
    // Looks up before indexing, since indexing a missing path would add an empty file. Folders in
    // `late` are not held back here.
    std::string read(const std::string& path) override {
        return contents.contains(path) ? contents[path] : throw platform::AssetError(path + " is missing");
    }
};

/// Draws every drawing as a solid red box, whose size its file gives as "width height".
class BoxRasterizer final : public platform::Rasterizer {
public:
    explicit BoxRasterizer(platform::Files& files) : _files(files) {}

    /// The paths of the calls, in their order.
    std::vector<std::string> drawn, expected;

    void expect(const std::string& path) override { expected.push_back(path); }
    platform::Bitmap draw(const std::string& path, const platform::Matrix& m, int width, int height) override {
        drawn.push_back(path);
        engine::Rect box;
        std::istringstream(_files.read(path)) >> box.width >> box.height;
        platform::Bitmap bitmap = engine::clearBitmap(width, height);
        // Must not be zero, as the test of each pixel divides by it: a matrix that flattens the
        // drawing can't be turned back.
        const double determinant = m.a * m.d - m.b * m.c;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Samples the pixel's centre and takes off the translation, ready for the inverse
                // of the rest.
                const engine::Point p{x + 0.5 - m.tx, y + 0.5 - m.ty};
                // Maps the pixel back into the drawing. With a = d = 2 and no shear, a box 3 wide
                // covers 6 pixels: x = 5 maps to 5.5 * 2 / 4 = 2.75, inside, and x = 6 to 3.25,
                // outside.
                if (box.contains({(p.x * m.d - p.y * m.c) / determinant, (p.y * m.a - p.x * m.b) / determinant}))
                    engine::pixelAt(bitmap, x, y)[0] = engine::pixelAt(bitmap, x, y)[engine::ALPHA] = 255;
            }
        }
        return bitmap;
    }

private:
    platform::Files& _files;
};

class LoggingAudio final : public platform::Audio {
public:
    std::map<platform::SoundId, std::string> loaded;
    std::vector<std::string> played;
    bool isDecoding = false;

    // Ids start at 1 and are not reused after unload. Loading a path twice gives two ids, so a
    // needless second load shows in `loaded`.
    platform::SoundId load(const std::string& path) override { return loaded.emplace(++_lastId, path).first->first; }
    // One switch for all sounds; set isDecoding to hold them back, and clear it to let them play.
    bool isReady(platform::SoundId) override { return !isDecoding; }
    void unload(platform::SoundId sound) override { loaded.erase(sound); }
    // Throws std::out_of_range for a sound that was never loaded or is already unloaded, so such a
    // play can't pass unnoticed. The channel is the number of plays so far, starting at 1.
    platform::ChannelId play(platform::SoundId sound, int times, double) override {
        played.push_back(loaded.at(sound) + " x" + std::to_string(times));
        return static_cast<platform::ChannelId>(played.size());
    }
    void setVolume(platform::ChannelId, double) override {}
    void stop(platform::ChannelId) override {}
    void stopAll() override {}

private:
    platform::SoundId _lastId = 0;
};

/// The services that assets have no use for.
class IdleServices final : public platform::Device,
                           public platform::Storage,
                           public platform::Network,
                           public platform::Adverts {
    platform::ScreenSize screenSize() const override { return {1136, 640}; }
    std::vector<std::string> preferredLanguages() const override { return {}; }
    void toast(const std::string&) override {}
    void openAddress(const std::string&) override {}
    void exit() override {}
    void beginTextInput(const platform::ScreenBox&, const std::string&) override {}
    void endTextInput() override {}
    void warn(const std::string&) override {}
    void debug(const std::string&) override {}

    std::optional<std::string> read(const std::string&) override { return {}; }
    bool write(const std::string&, const std::string&) override { return false; }
    bool setAside(const std::string&) override { return false; }

    // Drops the callback without calling it, so nothing that waits for a reply goes on.
    void send(platform::HttpRequest, std::function<void(const platform::HttpReply&)>) override {}

    bool isSupported() const override { return false; }
    void start(const std::string&, Listener) override {}
    void showBanner() override {}
    void setBannerVisible(bool) override {}
    void loadInterstitial(const std::string&) override {}
    bool isInterstitialReady() const override { return false; }
    void showInterstitial() override {}
};

/// A started runtime over files in memory.
class AssetRig : public testing::Test {
protected:
    // Starts with no files at all; a test adds its own afterwards.
    AssetRig() { runtime.start(); }

    /// 0xRRGGBBAA, premultiplied.
    static std::uint32_t colorAt(const platform::Bitmap& bitmap, int x, int y) {
        const std::uint8_t* pixel = engine::pixelAt(bitmap, x, y);
        // The first byte is widened before its shift, since 255 << 24 does not fit an int. An
        // opaque red pixel gives 0xFF0000FF.
        return std::uint32_t{pixel[0]} << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3];
    }
    // Matches a callable, not a value: wrap the failing call in a lambda.
    static auto failsNaming(const std::string& name) {
        return testing::ThrowsMessage<platform::AssetError>(testing::HasSubstr(name));
    }

    MemoryFiles files;
    BoxRasterizer rasterizer{files};
    LoggingAudio audio;
    IdleServices idle;
    // `idle` fills four of the places, one for each interface that it implements.
    platform::Platform services{idle, files, rasterizer, audio, idle, idle, idle};
    // Last, so that it is destroyed before the services that it works with.
    engine::Runtime runtime{services};
};

} // namespace support
