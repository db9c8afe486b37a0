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
    app.footer(
        R"(Commands, one a line; # starts a comment. Coordinates are screen points, 320 x 480 on any 2:3
--screen, the same as a door's own. Each command is answered by one line of JSON.
  door N                    opens door N as a pick does, locked or not
  tap X Y [COUNT]           finger down and up, COUNT times
  drag X1 Y1 X2 Y2          down, a rest, twelve equal moves, a rest, up
  down F X Y | move F X Y   finger number F goes down, or moves
  up F                      finger F lifts where it last was
  tilt X Y Z                the accelerometer reading sent every frame from now on (at first 0 0 1)
  shake [COUNT]             COUNT strong samples (default 1)
  back                      the back key, down and up
  wait SECONDS              lets time pass
  shot FILE                 writes the screen as a PNG
  scene                     adds every object shown to the answer)");
    // A wrong flag gets one line, and the exit code says so.
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return std::string("playtest: ") + e.what() + " (see --help)\n";
    });
    // The macro returns from main on a bad flag and on --help, so the game is not started in
    // either case.
    CLI11_PARSE(app, argc, argv);

    std::smatch m;
    // The whole text must match, so "320x480" gives 320 and 480 while "9x9" or "320x480a" is
    // refused. At most five digits also keeps stoi below from overflowing.
    std::regex size(R"((\d{2,5})x(\d{2,5}))");
    if (!std::regex_match(screen, m, size)) {
        std::cerr << "playtest: --screen wants WxH in pixels, such as 640x960\n";
        return 2;
    }
    Driver::Options options;
    options.width = std::stoi(m[1]);
    options.height = std::stoi(m[2]);
    options.seed = seed;
    // Left empty, this makes the Driver create a temporary folder and delete it at the end.
    options.store = store;
    options.appFolder = qm::appFolderOf(argv[0]);
    if (adverts) {
        options.advertAppId = options.interstitialUnitId = "house";
    }

    // Declared out here because the stream reference below may refer to it for the rest of main.
    std::ifstream file;
    if (!script.empty()) {
        // Opened before the Driver is built, so a wrong script name ends the run without loading
        // the game.
        file.open(script);
        if (!file) {
            std::cerr << "playtest: cannot read " << script << '\n';
            return 2;
        }
    }
    std::istream& in = script.empty() ? std::cin : file;
    Driver driver(options);
    if (driver.failed()) {
        // Exit code 1 means that the game itself failed to start; 2 means wrong input, here or in
        // a command.
        std::cerr << "playtest: " << driver.main().fatalError() << '\n';
        return 1;
    }
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // script.
    for (int number = 1; std::getline(in, line); ++number) {
        try {
            if (auto answer = driver.run(line)) {
                // endl flushes each answer, so a program on the other end of a pipe can read it
                // before it sends the next command.
                std::cout << answer->dump() << std::endl;
            }
        } catch (const std::invalid_argument& e) {
            // The first bad command ends the run; answers to earlier lines are already out.
            std::cerr << "playtest: line " << number << ": " << e.what() << '\n';
            return 2;
        }
    }
    return 0;
}
