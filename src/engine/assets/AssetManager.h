#pragma once

#include "engine/assets/SheetClaim.h"
#include "engine/assets/SoundChannel.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/core/Callback.h"
#include "engine/time/Animatable.h"
#include "platform/Platform.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The textures and sounds of a set of folders. Names that it lacks go to Runtime::reportMissing.
class AssetManager final : public Animatable {
public:
    using NameTest = std::function<bool(std::string_view)>;

    /// A texture measures its pixels over `scaleFactor`.
    explicit AssetManager(int scaleFactor, bool packed16 = false);
    ~AssetManager() override { purge(); }

    /// "{0}" in the folder's name stands for the scale factor.
    void enqueue(std::string folder);
    /// Loads a little on each later step of the steady scheduler and reports the share done: exactly 1 once, at
    /// the end. A step throws AssetError for a file that is missing or damaged.
    void loadQueue(Callback<double> onProgress);
    /// Lets go of everything, and abandons a load that is under way.
    void purge();
    /// A sheet that holds a texture whose name begins with one of `prefixes` is made only when claimed, rather than
    /// ahead of its first frame as soon as it loads. For the folders that are enqueued next.
    void makeWhenClaimed(std::vector<std::string_view> prefixes);
    /// The same for the sheets that hold a texture whose name passes `isHeldBack`.
    void makeWhenClaimed(NameTest isHeldBack) { _isHeldBack = std::move(isHeldBack); }
    /// The sheets of the textures whose names begin with one of `prefixes`, as below.
    SheetClaim claim(const std::vector<std::string_view>& prefixes) const;
    /// The sheets of the textures whose names pass `isWanted`, to be made from the largest to the smallest.
    SheetClaim claim(const NameTest& isWanted) const;

    /// The textures whose names begin with `prefix`, in name order.
    std::vector<Texture> getTextures(std::string_view prefix) const;
    Texture getTexture(std::string_view name) const;
    /// Plays `loops` times, and once for 0.
    SoundChannel playSound(std::string_view name, int loops = 0, double volume = 1) const;

    void advanceTime() override;

private:
    /// What is left to do of a load whose folders have all arrived.
    struct Backlog {
        std::deque<std::string> atlases;
        std::deque<std::string> sounds;
        std::vector<platform::SoundId> decoding;
        std::size_t total = 0;

        std::size_t size() const { return atlases.size() + sounds.size() + decoding.size(); }
    };

    bool fetchFolders();
    Backlog listFolders() const;
    void work(Backlog& backlog);
    /// Gives the number of pixels that it took on.
    int loadAtlas(const std::string& path);
    platform::SoundId loadSound(const std::string& path);
    void endLoad();

    platform::Platform& _platform;
    int _scaleFactor;
    bool _packed16;
    NameTest _isHeldBack = [](std::string_view) { return false; };
    TexturesByName _textures;
    /// In pixels.
    std::map<const Sheet*, int> _sheetSizes;
    std::map<std::string, platform::SoundId, std::less<>> _sounds;

    std::vector<std::string> _folders;
    std::optional<Backlog> _backlog;
    Callback<double> _onProgress;
};

} // namespace engine
