/*
 * Turns the path of an HTTP request into a file below one root folder, with its content type and
 * whether it is the gzipped form. find() decodes and screens the path, then resolve() follows its
 * links and checks where it ends up. The ".gz" sibling takes the same way through resolve(). The
 * only state is _root, which the constructor makes canonical and which resolve() relies on being
 * so.
 */
#include "ranking/server/WebFolder.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

namespace ranking {
namespace {

namespace fs = std::filesystem;

const char* contentTypeOf(const fs::path& file) {
    static const std::map<std::string, const char*> TYPES{
        {".css", "text/css; charset=utf-8"},
        {".html", "text/html; charset=utf-8"},
        {".ico", "image/x-icon"},
        {".jpg", "image/jpeg"},
        {".js", "text/javascript; charset=utf-8"},
        {".json", "application/json"},
        {".m4a", "audio/mp4"},
        {".mp3", "audio/mpeg"},
        {".ogg", "audio/ogg"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".txt", "text/plain; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".wav", "audio/wav"},
        {".webmanifest", "application/manifest+json"},
        {".xml", "application/xml"},
    };
    // The case of the letters counts: "a.PNG" isn't found and goes out as
    // application/octet-stream.
    const auto found = TYPES.find(file.extension().string());
    return found != TYPES.end() ? found->second : "application/octet-stream";
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%') {
            // A '%' at the very end gives an empty view, not an exception, as substr() may start
            // at the size. "%4g" fails too, because from_chars stops before the 'g'.
            const std::string_view digits = text.substr(i + 1, 2);
            if (digits.size() < 2 || std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end())
                return std::nullopt;
            i += 2;
        }
        // A zero byte, raw or as "%00", would end the path early once it is handed to the system
        // as a C string.
        if (byte == 0)
            return std::nullopt;
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

bool acceptsGzip(std::string_view acceptEncoding) {
    std::string list(acceptEncoding);
    // Without its spaces, "br, gzip; q=0.5" splits into "br" and "gzip;q=0.5", which the
    // comparisons below can match.
    std::erase(list, ' ');
    std::istringstream codings(list);
    for (std::string coding; std::getline(codings, coding, ',');) {
        // A weight of zero is a refusal.
        if (coding == "gzip" || (coding.starts_with("gzip;q=") && coding.find_first_of("123456789") != coding.npos))
            return true;
    }
    return false;
}

} // namespace

WebFolder::WebFolder(const fs::path& root) {
    std::error_code error;
    _root = fs::canonical(root, error);
    if (error || !fs::is_directory(_root))
        throw std::runtime_error(root.string() + ": not a folder");
}

std::optional<WebFile> WebFolder::find(std::string_view requestPath, std::string_view acceptEncoding) const {
    std::optional<std::string> path = percentDecoded(requestPath);
    // Checked after decoding, so "/%2e%2e/x" is seen as "/../x". "/." matches a step to the parent
    // as well as a hidden name.
    if (!path || !path->starts_with('/') || path->find("/.") != path->npos)
        return std::nullopt;
    if (path->ends_with('/'))
        *path += "index.html";

    const std::optional<fs::path> plain = resolve(*path);
    if (!plain)
        return std::nullopt;
    const std::optional<fs::path> packed = acceptsGzip(acceptEncoding) ? resolve(*path + ".gz") : std::nullopt;
    // The type comes from the path asked for, so "/app.js" stays JavaScript when "app.js.gz" is
    // sent.
    return WebFile{packed.value_or(*plain), contentTypeOf(*path), packed.has_value()};
}

std::optional<fs::path> WebFolder::resolve(const std::string& relativePath) const {
    std::error_code error;
    const fs::path file = fs::canonical(_root.string() + relativePath, error);
    // Compares whole path components, so "/srv/website" doesn't count as inside "/srv/web". If
    // canonical() failed, the file is empty and counts as outside.
    const bool isInside = std::mismatch(_root.begin(), _root.end(), file.begin(), file.end()).first == _root.end();
    if (error || !isInside || !fs::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

} // namespace ranking
