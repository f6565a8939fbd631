#include "host/native/WholeFile.h"

#include <array>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

template <class Result>
Result checked(Result result) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : number(checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    const int number;
};

} // namespace

std::string readWholeFile(const std::filesystem::path& path, std::size_t limit) {
    // Opening a pipe would otherwise wait for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    checked(fstat(file.number, &status));
    if (!S_ISREG(status.st_mode))
        throw UnfitFile("not a regular file");
    std::string content;
    std::array<char, 65536> block;
    // The size is checked as the file is read, since it may grow meanwhile.
    while (const ssize_t count = checked(TEMP_FAILURE_RETRY(read(file.number, block.data(), block.size())))) {
        if (content.size() + count > limit)
            throw UnfitFile("larger than " + std::to_string(limit) + " bytes");
        content.append(block.data(), count);
    }
    return content;
}

void replaceWholeFile(const std::filesystem::path& path, const std::string& content) {
    const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    // Two running games would share the draft. Where the file system has no locks, one game is still safe.
    flock(folder.number, LOCK_EX);

    const std::string draftPath = path.string() + ".new";
    const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    for (std::size_t done = 0; done < content.size();)
        done += checked(TEMP_FAILURE_RETRY(write(draft.number, content.data() + done, content.size() - done)));
    checked(fsync(draft.number));
    checked(rename(draftPath.c_str(), path.c_str()));
    checked(fsync(folder.number));
}

} // namespace host
