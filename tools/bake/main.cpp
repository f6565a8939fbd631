/*
 * Runs one of four commands and turns failures into exit codes. The words after the program's name
 * become an Arguments in parse, which also settles where the art folder is; main then opens a
 * Library there and calls the function that its table gives for the command. The sheet and memory
 * commands pick their pictures through chosen, while render looks up a single one. Errors travel
 * as exceptions up to main, which prints them and returns 1.
 */
#include "bake/Bake.h"
#include "bake/Composer.h"
#include "bake/Png.h"
#include "bake/Preview.h"
#include "bake/Support.h"

#include <algorithm>
#include <iomanip>
#include <iostream>

namespace fs = std::filesystem;
using namespace bake;

namespace {

constexpr const char* USAGE = R"(Turns the drawings under art/ into the game's pictures, and shows them.

  murkon-bake bake -o FOLDER [--sounds FOLDER]       brings the game's asset folder up to date
  murkon-bake sheet [FILE or FOLDER]... -o OUT.png   contact sheets: OUT.png, OUT-2.png...
  murkon-bake render FILE NAME [FRAME] -o OUT.png    one still or frame; OUT.svg gives the composed drawing
  murkon-bake memory [FILE or FOLDER]...             what each picture costs at factor 2

  --name PREFIX        only the pictures whose names begin so; may be repeated
  --zoom N             pixels to a design pixel (1)
  --background COLOUR  a palette class, an SVG colour, or none (teal)
  --hitboxes           outline the hit boxes
  --width N, --height N  the size of a contact sheet's page (1800)
  --art FOLDER         where palette.css is (found from the first file, else art)
)";

// An empty path or list means that the option wasn't given. After parse, art is always filled in,
// and output is for every command but memory.
struct Arguments {
    std::string command;
    std::vector<fs::path> operands;
    std::vector<std::string> names;
    fs::path output;
    fs::path art;
    fs::path sounds;
    PreviewOptions preview;
};

// Climbs from the first source towards the root and takes the nearest folder that holds
// palette.css; the other sources aren't consulted. For art/units/tank.svg it tries that path
// itself, then art/units, then art. The loop stops at the root, which has no relative part, and
// the fallback is relative to the working directory.
fs::path artFolderOf(const std::vector<fs::path>& sources) {
    if (!sources.empty())
        for (fs::path folder = fs::absolute(sources[0]); folder.has_relative_path(); folder = folder.parent_path())
            if (fs::exists(folder / "palette.css"))
                return folder;
    return "art";
}

Arguments parse(const std::vector<std::string>& given) {
    Arguments arguments;
    arguments.command = given[0];
    for (size_t i = 1; i < given.size(); ++i) {
        const std::string& word = given[i];
        // Moves i on to the value, so that the loop doesn't read it again as a word of its own.
        // The value is taken as it stands, even if it begins with a dash. The reference word still
        // names the option, so the error does too.
        const auto value = [&] { return ++i < given.size() ? given[i] : throw Error(word, "needs a value"); };
        if (word == "-o")
            arguments.output = value();
        else if (word == "--art")
            arguments.art = value();
        else if (word == "--sounds")
            arguments.sounds = value();
        else if (word == "--name")
            arguments.names.push_back(value());
        else if (word == "--zoom")
            arguments.preview.zoom = toNumber(value(), word);
        else if (word == "--background")
            arguments.preview.background = value();
        else if (word == "--hitboxes")
            arguments.preview.hitBoxes = true;
        else if (word == "--width")
            arguments.preview.pageWidth = static_cast<int>(toNumber(value(), word));
        else if (word == "--height")
            arguments.preview.pageHeight = static_cast<int>(toNumber(value(), word));
        else if (word.starts_with('-'))
            throw Error(word, "unknown option; try --help");
        else
            arguments.operands.emplace_back(word);
    }
    // This has to wait until all words are read, because the search starts from the operands,
    // which may come after any option.
    if (arguments.art.empty())
        arguments.art = artFolderOf(arguments.operands);
    if (arguments.output.empty() && arguments.command != "memory")
        throw Error(arguments.command, "say where to write, with -o");
    return arguments;
}

// Without operands this looks through the whole art folder. The result is never empty, so callers
// needn't check for that.
std::vector<const Picture*> chosen(Library& library, const Arguments& arguments) {
    auto pictures = library.pictures(arguments.operands.empty() ? std::vector{arguments.art} : arguments.operands);
    if (!arguments.names.empty())
        std::erase_if(pictures, [&](const Picture* picture) {
            // One matching prefix is enough to keep a picture, so repeating --name widens the
            // choice.
            return std::ranges::none_of(arguments.names, [&](auto& name) { return picture->name.starts_with(name); });
        });
    if (pictures.empty())
        throw Error(arguments.command, "found no such stills or clips");
    return pictures;
}

// Reads neither operands nor names, though a first operand can still decide which art folder the
// library was opened on.
void writeAssets(Library& library, const Arguments& arguments) {
    bakeAssets(library, arguments.sounds, arguments.output, std::cout);
}

void writeSheets(Library& library, const Arguments& arguments) {
    std::vector<Image> pages = contactSheets(library, chosen(library, arguments), arguments.preview);
    // Page 0 gets the given path unchanged; page 1 of out/all.png becomes out/all-2.png. Later
    // pages end in .png whatever the extension given. The path is a local copy, so replacing its
    // name leaves the arguments alone.
    const auto fileOf = [&](size_t page) {
        fs::path file = arguments.output;
        return page == 0 ? file : file.replace_filename(file.stem().string() + '-' + std::to_string(page + 1) + ".png");
    };
    // Each task empties its own page and writes its own file, so the tasks share nothing that
    // changes. The names are printed in a separate loop to come out in page order.
    inParallel(pages.size(), [&](size_t page) { writeFile(fileOf(page), encodePng(std::move(pages[page]))); });
    for (size_t page = 0; page < pages.size(); ++page)
        std::cout << fileOf(page).string() << '\n';
}

void writeFrame(Library& library, const Arguments& arguments) {
    const std::vector<fs::path>& operands = arguments.operands;
    if (operands.size() < 2 || operands.size() > 3)
        throw Error("render", "takes a file, a name and perhaps a frame");
    const Picture& picture = library.drawing(operands[0]).picture(operands[1], "render");
    const int frame = operands.size() == 3 ? static_cast<int>(toNumber(operands[2].string(), "the frame")) : 0;
    if (frame < 0 || frame >= picture.frameCount())
        throw Error(picture.where, "has frames 0 to " + std::to_string(picture.frameCount() - 1));
    // Only the exact extension .svg gives the drawing, and the preview options have no effect on
    // it. Any other name gets PNG data.
    writeFile(arguments.output, arguments.output.extension() == ".svg"
                                    ? compose(library, picture, frame)
                                    : encodePng(preview(library, picture, frame, arguments.preview)));
}

void printMemory(Library& library, const Arguments& arguments) {
    const auto print = [](size_t bytes, const std::string& what) {
        std::cout << std::setw(10) << megabytes(bytes) << "  " << what << '\n';
    };
    std::map<std::string, size_t> totals;
    for (const Picture* picture : chosen(library, arguments)) {
        const size_t bytes = memoryCost(library, *picture);
        print(bytes, picture->name);
        // A clip's full cost goes to each of its folders: 1000 bytes in two folders add 1000 to
        // both. The totals can therefore sum to more than the pictures do.
        for (const std::string& group : picture->kind == Picture::Kind::Clip ? picture->folders : words("stills"))
            totals[group] += bytes;
    }
    for (const auto& [group, bytes] : totals)
        print(bytes, "TOTAL " + group);
}

} // namespace

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(Library&, const Arguments&)> commands{
        {"bake", writeAssets}, {"sheet", writeSheets}, {"render", writeFrame}, {"memory", printMemory}};
    // Checking the command first lets parse rely on given[0] and lets commands.at find its entry.
    // The usage text goes to the standard output with code 0 only if --help stands alone;
    // otherwise it goes to the error stream with code 2.
    if (argc < 2 || !commands.contains(argv[1])) {
        const bool asked = argc == 2 && argv[1] == std::string("--help");
        (asked ? std::cout : std::cerr) << USAGE;
        return asked ? 0 : 2;
    }
    try {
        const Arguments arguments = parse({argv + 1, argv + argc});
        Library library(arguments.art);
        commands.at(arguments.command)(library, arguments);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "murkon-bake: " << error.what() << '\n';
        return 1;
    }
}
