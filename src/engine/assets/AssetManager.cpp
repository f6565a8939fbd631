/*
 * Loads texture atlases and sounds from queued folders, a bounded amount at each step, and hands
 * them out by name. After enqueue, loadQueue joins the steady juggler, whose steps wait for the
 * folders, list their files once into a backlog and work that down until the load ends with a
 * progress of 1. A loaded texture refers to a sheet whose pixels are decoded later, through the
 * runtime's sheet queue or on a claim. Lookups that find nothing report the name as missing and
 * give an empty result.
 */
#include "engine/assets/AssetManager.h"

#include "engine/Runtime.h"
#include "engine/assets/Pixels.h"
#include "engine/assets/PngFile.h"
#include "engine/assets/XmlFile.h"

#include <algorithm>

namespace engine {
namespace {

// A step's work is counted rather than timed, so that a load takes the same number of steps on every run.
constexpr int PIXELS_PER_STEP = 1 << 20;
constexpr int SOUNDS_PER_STEP = 4;

constexpr std::string_view FACTOR_MARK = "{0}";
constexpr std::string_view SOUND_SUFFIX = ".ogg";

// The test owns the list but not the characters, so the prefixes must outlive it, as string
// literals do. An empty list matches nothing.
AssetManager::NameTest beginsWithOneOf(std::vector<std::string_view> prefixes) {
    return [prefixes = std::move(prefixes)](std::string_view name) {
        return std::any_of(prefixes.begin(), prefixes.end(),
                           [name](std::string_view prefix) { return name.starts_with(prefix); });
    };
}

} // namespace

AssetManager::AssetManager(int scaleFactor, bool packed16)
    : _platform(Runtime::current().platform()), _scaleFactor(scaleFactor), _packed16(packed16) {}

void AssetManager::enqueue(std::string folder) {
    // Only the first mark is replaced: with a factor of 2, "a/{0}x" becomes "a/2x".
    if (const std::size_t mark = folder.find(FACTOR_MARK); mark != std::string::npos)
        folder.replace(mark, FACTOR_MARK.size(), std::to_string(_scaleFactor));
    _folders.push_back(std::move(folder));
}

void AssetManager::loadQueue(Callback<double> onProgress) {
    _onProgress = std::move(onProgress);
    // Asks for the folders at once. The answer can be ignored, as advanceTime asks again until
    // they have all arrived.
    fetchFolders();
    Runtime::current().steadyJuggler().add(*this);
}

void AssetManager::purge() {
    // Comes first, so that no later step goes on filling the maps that are emptied below.
    endLoad();
    _textures.clear();
    _sheetSizes.clear();
    for (const auto& [name, sound] : _sounds)
        _platform.audio.unload(sound);
    _sounds.clear();
}

std::vector<Texture> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<Texture> found = withPrefix(_textures, prefix);
    if (found.empty())
        Runtime::current().reportMissing(std::string(prefix));
    return found;
}

SheetClaim AssetManager::claim(const std::vector<std::string_view>& prefixes) const {
    return claim(beginsWithOneOf(prefixes));
}

SheetClaim AssetManager::claim(const NameTest& isWanted) const {
    // Gets an entry for each matching texture, so a sheet with three of them is listed three
    // times.
    std::vector<Handle<Sheet>> sheets;
    for (const auto& [name, texture] : _textures) {
        if (isWanted(name))
            sheets.emplace_back(texture.sheet);
    }
    // The last sheet is made while all the others are held already: the less its pixels weigh then, the better.
    const auto sizeOf = [this](const Handle<Sheet>& sheet) { return _sheetSizes.at(sheet.get()); };
    // Largest first; sheets of equal size keep the order in which they were found.
    std::stable_sort(sheets.begin(), sheets.end(), [&](const auto& a, const auto& b) { return sizeOf(a) > sizeOf(b); });
    return {Runtime::current().sheets(), sheets};
}

void AssetManager::makeWhenClaimed(std::vector<std::string_view> prefixes) {
    makeWhenClaimed(beginsWithOneOf(std::move(prefixes)));
}

Texture AssetManager::getTexture(std::string_view name) const {
    if (const auto found = _textures.find(name); found != _textures.end())
        return found->second;
    Runtime::current().reportMissing(std::string(name));
    return {};
}

SoundChannel AssetManager::playSound(std::string_view name, int loops, double volume) const {
    // A count of 0 or less still plays the sound once.
    if (const auto found = _sounds.find(name); found != _sounds.end())
        return {_platform.audio, _platform.audio.play(found->second, std::max(loops, 1), volume)};
    Runtime::current().reportMissing(std::string(name));
    return {};
}

void AssetManager::advanceTime() {
    // Once there is a backlog, the folders are not asked for again.
    if (!_backlog && !fetchFolders())
        return _onProgress(0);
    if (!_backlog)
        _backlog = listFolders();
    work(*_backlog);
    // With 4 of 10 left, this reports 0.6. If the folders held nothing to load, nothing is left
    // either, and the load ends here without dividing by a total of 0.
    if (const std::size_t left = _backlog->size(); left > 0)
        return _onProgress(1 - static_cast<double>(left) / static_cast<double>(_backlog->total));

    // The load is over before the report, which may well purge this manager or start another load.
    const Callback<double> onProgress = _onProgress;
    // This empties _onProgress, which is why the copy is the one called.
    endLoad();
    onProgress(1);
}

bool AssetManager::fetchFolders() {
    bool haveAll = true;
    // Unlike &&, &= doesn't stop at the first folder that is still missing, so every one is asked
    // for in each call.
    for (const std::string& folder : _folders)
        haveAll &= _platform.files.fetch(folder);
    return haveAll;
}

AssetManager::Backlog AssetManager::listFolders() const {
    Backlog backlog;
    for (const std::string& folder : _folders) {
        for (const std::string& file : _platform.files.list(folder)) {
            if (file.ends_with(".xml"))
                backlog.atlases.push_back(folder + '/' + file);
            else if (file.ends_with(SOUND_SUFFIX))
                backlog.sounds.push_back(folder + '/' + file);
        }
    }
    backlog.total = backlog.size();
    return backlog;
}

void AssetManager::work(Backlog& backlog) {
    for (int count = 0; count < SOUNDS_PER_STEP && !backlog.sounds.empty(); ++count, backlog.sounds.pop_front())
        backlog.decoding.push_back(loadSound(backlog.sounds.front()));
    // The budget is checked before each atlas, never within one, so a picture above it still loads
    // whole. Two atlases of 1024 by 512 pixels use up exactly one step.
    for (int pixels = 0; pixels < PIXELS_PER_STEP && !backlog.atlases.empty(); backlog.atlases.pop_front())
        pixels += loadAtlas(backlog.atlases.front());
    // Sounds count as left until they are decoded, so the load can't end before they are ready to
    // play.
    std::erase_if(backlog.decoding, [this](platform::SoundId sound) { return _platform.audio.isReady(sound); });
}

int AssetManager::loadAtlas(const std::string& path) {
    const XmlFile file(path, _platform.files.read(path));
    const XmlNode description = file.root("TextureAtlas");
    const std::string picturePath = description.siblingFile("imagePath");
    const PngFile picture(picturePath, _platform.files.read(picturePath));

    platform::Rasterizer& host = _platform.rasterizer;
    // The closure keeps its own copy of the picture, so the pixels can be decoded long after this
    // returns. The rasterizer is held by reference and must outlive the sheet.
    const auto sheet =
        make<Sheet>([picture, &host](int sizeLimit) { return limitedTo(picture.decode(host), sizeLimit); });
    sheet->expect = [picture, &host] { picture.expect(host); };
    sheet->isPacked16 = _packed16;
    const TextureAtlas atlas(sheet, picture.width(), picture.height(), _scaleFactor, description);
    _textures.insert(atlas.textures().begin(), atlas.textures().end());
    _sheetSizes[sheet.get()] = picture.width() * picture.height();
    // One held-back texture is enough to keep its whole sheet out of the queue, as a sheet is only
    // made in one piece.
    const bool isMadeWhenClaimed = std::any_of(atlas.textures().begin(), atlas.textures().end(),
                                               [this](const auto& texture) { return _isHeldBack(texture.first); });
    if (!isMadeWhenClaimed)
        Runtime::current().sheets().add(*sheet);
    return picture.width() * picture.height();
}

platform::SoundId AssetManager::loadSound(const std::string& path) {
    // "a/b/hit.ogg" becomes "hit". The folder is not part of the name, so of two files with the
    // same name only the first is loaded, and the second gets its id.
    std::string name = path.substr(path.rfind('/') + 1);
    name.resize(name.size() - SOUND_SUFFIX.size());
    auto known = _sounds.find(name);
    if (known == _sounds.end())
        known = _sounds.emplace(name, _platform.audio.load(path)).first;
    return known->second;
}

// Also runs from purge, when a load may be half done or not yet begun: either way the queued
// folders are released and forgotten.
void AssetManager::endLoad() {
    leaveJuggler();
    for (const std::string& folder : _folders)
        _platform.files.release(folder);
    _folders.clear();
    _backlog.reset();
    _onProgress = {};
}

} // namespace engine
