#pragma once

#include "bake/Styles.h"
#include "bake/Track.h"
#include "bake/Xml.h"

#include <map>
#include <memory>
#include <mutex>

namespace bake {

struct Drawing;

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

struct Pose {
    std::vector<std::string> parts;
    std::map<std::string, Track> tracks;
    std::string where;
};

/// One `<still>`, `<clip>` or `<poses>` of a drawing's metadata. docs/art.md explains the attributes.
struct Picture {
    enum class Kind { Still, Clip, Poses };

    const Drawing* drawing = nullptr;
    Kind kind = Kind::Still;
    std::string name;
    std::string where;
    Box box;
    double scale = 1;
    std::vector<std::string> only, like, folders;
    int frames = 0; ///< 0 for a single picture.
    int first = 0;
    bool loop = true;
    /// For each frame, the moment of the tracks that it shows. Empty if that is the frame's own number.
    std::vector<double> order;
    std::optional<Box> hitbox;
    /// Where the hit box lies over the mirrored picture, where that is not simply the same place.
    std::optional<Box> mirroredHitbox;
    std::vector<Pose> poses;

    int frameCount() const { return std::max(frames, 1); }
    /// The size in whole design pixels.
    int width() const;
    int height() const;
    std::string frameName(int frame) const;
};

/// A source file, with its classes turned into attributes and its words into outlines.
struct Drawing {
    Drawing(std::filesystem::path path, Styles palette);
    Drawing(const Drawing&) = delete;

    /// `askedAt` is the place to blame if there is no such picture.
    const Picture& picture(const std::string& name, const std::string& askedAt) const;

    std::filesystem::path file;
    Styles styles;
    Element root;
    std::map<std::string, const Element*> parts;
    std::vector<Picture> pictures;
};

/// The drawings under one art folder, each read once. Safe to share between threads.
class Library {
public:
    explicit Library(const std::filesystem::path& artFolder);

    const Drawing& drawing(const std::filesystem::path& file);
    /// The drawing that `from` refers to as `relativePath`; an empty path is `from` itself.
    const Drawing& linked(const Drawing& from, const std::string& relativePath, int line);
    /// The stills and clips of these files and folders.
    std::vector<const Picture*> pictures(const std::vector<std::filesystem::path>& sources);

    const std::filesystem::path& folder() const { return _folder; }
    const Styles& palette() const { return _palette; }

private:
    std::filesystem::path _folder;
    Styles _palette;
    std::mutex _mutex;
    std::map<std::filesystem::path, Drawing> _drawings;
};

} // namespace bake
