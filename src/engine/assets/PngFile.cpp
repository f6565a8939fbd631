/*
 * Checks a PNG file when it is constructed and decodes it on demand. The constructor walks the
 * chunks and their checksums, then reads only the picture's size, so a bad file fails before any
 * pixels are unpacked. Decoding goes to the host first if one is given, and to stb_image if the
 * host returns nothing.
 */
#include "engine/assets/PngFile.h"

#include "engine/assets/Pixels.h"
#include "platform/Files.h"

#include <array>
#include <string_view>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#include <stb/stb_image.h>

namespace engine {
namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1A\n";
/// A chunk's length, type and checksum.
constexpr std::size_t CHUNK_FRAME = 12;
// Keeps the byte count of a decoded picture within an int: 8192 * 8192 * 4 is 268435456.
constexpr int LONGEST_SIDE = 8192;

// The CRC-32 remainder of every byte value, worked out at compile time so that checksum handles a
// byte per step.
constexpr std::array<std::uint32_t, 256> CRC_TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte;
        for (int bit = 0; bit < 8; ++bit)
            table[byte] = table[byte] >> 1 ^ (table[byte] & 1 ? 0xEDB88320 : 0);
    }
    return table;
}();

std::uint32_t checksum(std::string_view bytes) {
    std::uint32_t crc = ~0u;
    for (const char byte : bytes)
        crc = crc >> 8 ^ CRC_TABLE[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF];
    return ~crc;
}

// Reads at most four bytes. The cast stops a signed char above 0x7F from filling the higher bits
// with ones.
std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(0, 4))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

/// The decoder ignores checksums, and would show a flipped bit as a garbled picture.
bool isIntact(std::string_view file) {
    if (!file.starts_with(SIGNATURE))
        return false;
    file.remove_prefix(SIGNATURE.size());
    // The size is tested first so that the subtraction can't wrap, and the length is compared with
    // what is left rather than added to, so a huge length can't overflow.
    while (file.size() >= CHUNK_FRAME && bigEndian(file) <= file.size() - CHUNK_FRAME) {
        // The length field counts the data alone, but the checksum covers the type as well: a
        // length of 13 gives 17 bytes here, and a chunk of 25 in all.
        const std::string_view typeAndData = file.substr(4, 4 + bigEndian(file));
        if (checksum(typeAndData) != bigEndian(file.substr(4 + typeAndData.size())))
            return false;
        // Matches only an end chunk without data. Bytes after it are ignored.
        if (typeAndData == "IEND")
            return true;
        file.remove_prefix(CHUNK_FRAME + bigEndian(file));
    }
    // The file stopped before its end chunk, or a chunk claims more than is left.
    return false;
}

const stbi_uc* dataOf(const std::string& bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

} // namespace

PngFile::PngFile(std::string path, std::string bytes)
    : _path(std::move(path)), _bytes(std::make_shared<const std::string>(std::move(bytes))) {
    if (!isIntact(*_bytes) ||
        !stbi_info_from_memory(dataOf(*_bytes), static_cast<int>(_bytes->size()), &_width, &_height, nullptr))
        fail("it is not a whole PNG file");
    if (_width > LONGEST_SIDE || _height > LONGEST_SIDE)
        fail("it is too large");
}

platform::Bitmap PngFile::decode() const {
    platform::Bitmap bitmap;
    // Owns the decoder's memory, so it is freed even if the copy below throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(dataOf(*_bytes), static_cast<int>(_bytes->size()), &bitmap.width, &bitmap.height, nullptr,
                              CHANNELS),
        stbi_image_free);
    if (!decoded)
        fail("its pixels can't be decoded");
    bitmap.pixels.assign(decoded.get(), decoded.get() + bitmap.width * bitmap.height * CHANNELS);
    premultiply(bitmap);
    return bitmap;
}

platform::Bitmap PngFile::decode(platform::Rasterizer& host) const {
    std::optional<platform::Bitmap> decoded = host.decodePicture(_path, *_bytes, _width, _height);
    return decoded ? std::move(*decoded) : decode();
}

void PngFile::fail(const std::string& problem) const {
    throw platform::AssetError(_path + " is damaged: " + problem);
}

} // namespace engine
