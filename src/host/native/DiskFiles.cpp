#include "host/native/DiskFiles.h"

#include "host/native/WholeFile.h"

namespace host {

namespace {

/// Far more than any asset: the largest, a tune, is under a megabyte.
constexpr std::size_t ASSET_LIMIT = 64 << 20;

} // namespace

std::string DiskFiles::read(const std::string& path) {
    const auto unreadable = [&](const std::string& reason) {
        return platform::AssetError("can't read the asset " + (_folder / path).string() + ": " + reason);
    };
    try {
        return readWholeFile(_folder / path, ASSET_LIMIT);
    } catch (const std::system_error& error) {
        throw unreadable(error.code().message());
    } catch (const UnfitFile& unfit) {
        throw unreadable(unfit.what());
    }
}

} // namespace host
