// bake: turns the sources under art/ into the textures, fonts and built-in table the game loads.
#include "Bake.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

/// Expands "@LIST" arguments, files holding one path a line (as `bake svg --stamp` writes them).
std::vector<fs::path> expandLists(const std::vector<std::string>& args) {
    // Entries keep their order and their duplicates. A line taken from a list is used as a plain
    // path even if it starts with '@', so lists do not nest.
    std::vector<fs::path> files;
    for (const std::string& a : args) {
        // Only the first character decides: "@out.list" opens out.list, while "./@odd.png" is a
        // plain path.
        if (!a.starts_with('@')) {
            files.emplace_back(a);
            continue;
        }
        std::ifstream in(a.substr(1));
        if (!in) {
            throw bake::Error(a.substr(1) + ": the list of files cannot be read");
        }
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) {
                files.emplace_back(line);
            }
        }
    }
    return files;
}

} // namespace

// An exception that gets this far ends the program with its message, as it should.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    CLI::App app{"Bakes the game's pictures, bitmap fonts and built-in files"};
    // Exactly one subcommand has to be given, which is what lets the dispatch below treat its last
    // branch as embed.
    app.require_subcommand(1);

    // The options bind to these locals by reference and fill them during parsing, so they have to
    // outlive the parse.
    bake::SvgJob svg;
    // Shared by svg and ids. Only one subcommand is accepted per run, so the two never compete for
    // it.
    std::string stamp;
    CLI::App* svgCmd = app.add_subcommand("svg", "Render each nested <svg id=...> of a source to ID.png");
    svgCmd->add_option("source", svg.source, "SVG source")->required()->check(CLI::ExistingFile);
    svgCmd->add_option("--base", svg.base, "Folder that includes are resolved against")->required();
    svgCmd->add_option("--out", svg.outDir, "Output folder")->required();
    svgCmd->add_option("--scale", svg.scale, "Pixels per SVG unit")->check(CLI::Range(0.1, 16.0));
    svgCmd->add_flag("--scale-in-name", svg.scaleInName, "Name files ID2x.png (ID2x_N.png for frames)");
    svgCmd->add_option("--stamp", stamp,
                       "File listing the PNGs written (older ones not written again are removed)");

    bake::FontJob font;
    std::string chars;
    bool ascii = false;
    CLI::App* fontCmd = app.add_subcommand("font", "Bake a bitmap font page and its .fnt description");
    fontCmd->add_option("--ttf", font.face, "TrueType or OpenType file")
        ->required()
        ->check(CLI::ExistingFile);
    fontCmd->add_option("--size", font.size, "Pixel size at scale 1")
        ->required()
        ->check(CLI::Range(1.0, 1000.0));
    fontCmd->add_option("--chars", chars, "Characters to bake (UTF-8)");
    fontCmd->add_flag("--ascii", ascii, "Also bake every printable ASCII character");
    fontCmd->add_option("--name", font.name, "Font name: NAME.fnt and NAME.png")->required();
    fontCmd->add_option("--out", font.outDir, "Output folder")->required();
    fontCmd->add_option("--scale", font.scale, "Scale factor")->check(CLI::Range(0.1, 16.0));

    fs::path idsBase;
    std::vector<fs::path> idsSources;
    CLI::App* idsCmd =
        app.add_subcommand("ids", "Fail when two sources baked into one folder define the same texture id");
    idsCmd->add_option("sources", idsSources, "SVG sources")->required()->check(CLI::ExistingFile);
    idsCmd->add_option("--base", idsBase, "Folder that includes are resolved against")->required();
    idsCmd->add_option("--stamp", stamp, "File written when the ids are distinct");

    fs::path embedOut;
    std::vector<std::string> embedFiles;
    CLI::App* embedCmd = app.add_subcommand("embed", "Write a C++ source holding the files' bytes");
    embedCmd->add_option("--out", embedOut, "C++ file to write")->required();
    // No ExistingFile check here, since an "@LIST" argument is not itself the path of a file. The
    // option is not required either, so embed can be called with an empty list.
    embedCmd->add_option("files", embedFiles, "Files to embed, or @LIST for a file listing them");

    fs::path pageSource, pageOut;
    CLI::App* pageCmd = app.add_subcommand("page", "Write the web page of a Markdown file");
    pageCmd->add_option("source", pageSource, "Markdown file")->required()->check(CLI::ExistingFile);
    pageCmd->add_option("--out", pageOut, "HTML file to write")->required();
    // On bad usage or --help this macro prints the text and returns from main, so nothing below
    // runs with half-filled jobs.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*svgCmd) {
            // Without --stamp the job's own stamp stays as it was, instead of becoming an empty
            // path.
            if (!stamp.empty()) {
                svg.stamp = stamp;
            }
            bake::bakeSvg(svg);
        } else if (*fontCmd) {
            // Built only after parsing, because --chars and --ascii may come in either order and
            // both feed the one set.
            font.chars = bake::charset(chars, ascii);
            bake::bakeFont(font);
        } else if (*idsCmd) {
            // Throws on a clash, so the stamp below is written only once the ids have proved
            // distinct.
            bake::checkDistinctIds(idsSources, idsBase);
            if (!stamp.empty()) {
                // A bare name such as ids.ok has an empty parent path; making it absolute first
                // yields the working folder instead.
                fs::create_directories(fs::absolute(stamp).parent_path());
                // The temporary stream creates or empties the file and closes it at once. The
                // file's existence is the whole result.
                if (!std::ofstream(stamp, std::ios::trunc)) {
                    throw bake::Error(stamp + ": cannot be written");
                }
            }
        } else if (*pageCmd) {
            bake::bakePage(pageSource, pageOut);
        } else {
            bake::embed(embedOut, expandLists(embedFiles));
        }
    } catch (const std::exception& e) {
        // A message may hold several lines, and each gets the prefix: "a\nb" prints as "bake: a"
        // and "bake: b".
        std::istringstream lines(e.what());
        for (std::string line; std::getline(lines, line);) {
            std::cerr << "bake: " << line << '\n';
        }
        return 1;
    }
    return 0;
}
