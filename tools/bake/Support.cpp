/*
 * Holds the helpers the baker shares: files, splitting and reading of text, number output and a
 * parallel loop. Faults in the input are thrown as Error with the place they came from, which
 * callers pass along as `where`.
 */
#include "bake/Support.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace bake {

std::string place(const fs::path& file, int line) {
    return fs::proximate(file).string() + (line > 0 ? ":" + std::to_string(line) : "");
}

std::string quote(std::string_view text) {
    return '"' + std::string(text) + '"';
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Error(place(file), "can't be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    // A bare file name has no parent path, so the path is made absolute first.
    fs::create_directories(fs::absolute(file).parent_path());
    const fs::path draft = file.string() + ".part";
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes what is still buffered, so the check below also catches a disk that fills up
    // at the end. The rename comes only after it, and until then an earlier file stays as it was.
    out.close();
    if (!out)
        throw Error(place(file), "can't be written");
    fs::rename(draft, file);
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(extension))
            files.push_back(entry.path());
    // Directories are walked in no fixed order, so sorting makes the result the same on each run.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> words(std::string_view text) {
    constexpr std::string_view GAPS = " \t\r\n,";
    std::vector<std::string> found;
    for (size_t start = text.find_first_not_of(GAPS); start != text.npos;) {
        // At the last word `end` is npos: substr then takes the rest, and the next search ends the
        // loop.
        const size_t end = text.find_first_of(GAPS, start);
        found.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(GAPS, end);
    }
    return found;
}

double toNumber(std::string_view text, const std::string& where) {
    // from_chars takes no leading plus. "+3.5px" gives 3.5.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (text.ends_with("px"))
        text.remove_suffix(2);
    double number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it can't use, so "12abc" is caught by comparing
    // `end`. It also reads "inf" and "nan", which the last test turns away.
    if (fault != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        throw Error(where, quote(text) + " is not a number");
    return number;
}

std::vector<double> toNumbers(std::string_view text, size_t count, const std::string& where) {
    std::vector<double> numbers;
    for (const std::string& word : words(text))
        numbers.push_back(toNumber(word, where));
    if (numbers.size() != count)
        throw Error(where, quote(text) + " should be " + std::to_string(count) + " numbers");
    return numbers;
}

std::string toText(double number) {
    char digits[64];
    // 1.23456 becomes "1.235", and -0.0004 becomes "0".
    const double rounded = std::round(number * 1000) / 1000 + 0.0; // Adding zero turns -0 into 0.
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

std::string megabytes(size_t bytes) {
    return toText(std::round(static_cast<double>(bytes) / (1 << 20) * 10) / 10) + " MB";
}

// `job` runs on several threads at once, so what it shares must stand that. An error doesn't stop
// the other jobs, and the one thrown is that of the lowest index, whichever failed first.
void inParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::vector<std::exception_ptr> errors(count);
    {
        // hardware_concurrency may be 0 when the number of cores is unknown. The block's end joins
        // the workers, so `errors` is complete before it is read.
        std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
        for (auto& worker : workers)
            worker = std::jthread([&] {
                for (size_t index = next++; index < count; index = next++) {
                    try {
                        job(index);
                    } catch (...) {
                        // Each index is handed out once, so no two threads write the same slot and
                        // no lock is needed.
                        errors[index] = std::current_exception();
                    }
                }
            });
    }
    for (const auto& error : errors)
        if (error)
            std::rethrow_exception(error);
}

} // namespace bake
