// Plays the real game on the headless device, one command a line, and answers each with a line of JSON.
#include "Driver.h"
#include "engine/AppFolder.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <regex>

// An exception that gets this far ends the program with its message, as it should.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    CLI::App app{"Plays Quillmarsh without a window, driven by a script"};
    std::string screen = "320x480";
    std::string store;
    std::uint32_t seed = 1;
    std::string script;
    bool adverts = false;
    app.add_option("--screen", screen, "screen size in pixels, WxH");
    app.add_option("--store", store, "folder of the saved game (default: a fresh temporary one)");
    app.add_option("--seed", seed, "seed of the random numbers");
    app.add_flag("--adverts", adverts,
                 "show the game's own adverts, as a build with advert identifiers does");
    app.add_option("SCRIPT", script, "file of commands (default: standard input)");
    // A wrong flag gets one line, and the exit code says so.
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return std::string("playtest: ") + e.what() + " (see --help)\n";
    });
    CLI11_PARSE(app, argc, argv);

    std::smatch m;
    std::regex size(R"((\d{2,5})x(\d{2,5}))");
    if (!std::regex_match(screen, m, size)) {
        std::cerr << "playtest: --screen wants WxH in pixels, such as 640x960\n";
        return 2;
    }
    Driver::Options options;
    options.width = std::stoi(m[1]);
    options.height = std::stoi(m[2]);
    options.seed = seed;
    options.store = store;
    options.appFolder = qm::appFolderOf(argv[0]);
    if (adverts) {
        options.advertAppId = options.interstitialUnitId = "house";
    }

    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::cerr << "playtest: cannot read " << script << '\n';
            return 2;
        }
    }
    std::istream& in = script.empty() ? std::cin : file;
    Driver driver(options);
    if (driver.failed()) {
        std::cerr << "playtest: " << driver.main().fatalError() << '\n';
        return 1;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        try {
            if (auto answer = driver.run(line)) {
                std::cout << answer->dump() << std::endl;
            }
        } catch (const std::invalid_argument& e) {
            std::cerr << "playtest: line " << number << ": " << e.what() << '\n';
            return 2;
        }
    }
    return 0;
}
