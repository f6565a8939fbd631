/*
 * Returns the key from its file if that holds a well-formed one. Otherwise it makes a key, moves
 * what is in the way aside, publishes the new file and reads it back, so that a run which finds
 * another's key already published uses that one. A failure to write costs a warning, not the key.
 */
#include "host/network/InstallationKey.h"

#include "host/network/SetAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <system_error>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DIGITS = "0123456789abcdef";
constexpr std::size_t KEY_LENGTH = 64;
/// A pipe or a device in its place is never read, and anything longer than this holds no key.
constexpr std::size_t KEY_FILE_LIMIT = 4096;

std::string makeKey() {
    std::array<unsigned char, KEY_LENGTH> noise{};
    if (getentropy(noise.data(), noise.size()) != 0)
        throw std::system_error(errno, std::generic_category(), "no random numbers for the ranking's key");
    std::string key;
    // Each byte gives one digit, all equally likely since 256 is a multiple of 16: byte 171 gives
    // 171 % 16 = 11, which is 'b'.
    for (const unsigned char byte : noise)
        key += DIGITS[byte % DIGITS.size()];
    return key;
}

std::optional<std::string> readKey(const fs::path& file) {
    std::error_code error;
    // If the size can't be had, file_size gives the largest number there is, which is over the
    // limit too.
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > KEY_FILE_LIMIT)
        return std::nullopt;
    std::string key;
    // Stops at the line break, so a file of 65 bytes gives 64 digits.
    std::ifstream(file) >> key;
    if (key.size() != KEY_LENGTH || key.find_first_not_of(DIGITS) != std::string::npos)
        return std::nullopt;
    return key;
}

void setAsideAndSay(const fs::path& file, const Warn& warn) {
    warn(file.string() + " holds no key; it is now " + setAside(file).string());
}

/// The file appears whole or not at all, and never replaces one that another run has made meanwhile.
void publish(const fs::path& file, const std::string& line) {
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    // Beside the file, since a hard link can't cross file systems.
    std::string draft = file.string() + ".XXXXXX";
    // mkstemp makes it readable by its owner alone.
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category());
    // Unlike rename, link fails with EEXIST when the name is taken, and that counts as success
    // here.
    const bool isKept = write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
                        fsync(descriptor) == 0 && (link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST);
    // Saved before close and unlink, which may change it.
    const int error = errno;
    close(descriptor);
    unlink(draft.c_str());
    if (!isKept)
        throw std::system_error(error, std::generic_category());
    // The new name is an entry in the folder, which needs a sync of its own to outlast a power
    // cut.
    if (const int entries = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); entries >= 0) {
        fsync(entries);
        close(entries);
    }
}

} // namespace

std::string loadInstallationKey(const fs::path& file, const Warn& warn) {
    if (const std::optional<std::string> key = readKey(file))
        return *key;
    const std::string key = makeKey();
    try {
        if (fs::exists(file))
            setAsideAndSay(file, warn);
        publish(file, key + "\n");
    } catch (const std::system_error& failure) {
        warn("can't write " + file.string() + " (" + failure.code().message() +
             "): a name registered now will be yours for this run only");
    }
    return readKey(file).value_or(key);
}

} // namespace host
