#include "host/native/DiskFiles.h"

#include "host/native/WholeFile.h"

namespace host {

std::string DiskFiles::read(const std::string& path) {
    try {
        return readWholeFile(_folder / path);
    } catch (const std::system_error& error) {
        throw platform::AssetError("can't read the asset " + (_folder / path).string() + ": " + error.code().message());
    }
}

} // namespace host
