#pragma once

#include <string>
#include <vector>

namespace host {

/// The list of packaged files that the build leaves beside them. Going by it, and not by what a folder happens to
/// hold, is how a file that has gone missing gets noticed.
class FileIndex {
public:
    static constexpr const char* FILE_NAME = "index.txt";

    /// One path a line, sorted, each line ended by LF or CRLF. `name` is how messages call the index. Throws
    /// AssetError for an index that is empty, cut short or not such a list.
    explicit FileIndex(const std::string& text, std::string name = FILE_NAME);

    /// The names of the files directly in `folder`. Throws AssetError if there are none.
    std::vector<std::string> list(const std::string& folder) const;

private:
    std::string _name;
    std::vector<std::string> _paths;
};

} // namespace host
