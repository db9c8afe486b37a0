// Starts the game in a desktop window that stands in for a phone.
#include "Main.h"
#include "engine/AppFolder.h"
#include "platform/sdl/SdlDevice.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <regex>

namespace {

constexpr const char* CONTROLS = R"(Controls:
  left mouse button        a finger
  Shift while releasing    leaves the finger down; it lifts with Shift, and while
                           Shift is held another press is one more finger
  right click              parks a finger at a spot, marked by a ring (again: takes it
                           away); parked fingers go down and up with the next left click
  arrow keys               tilt the phone (Left, Right, Down = upright, Up = upside down)
  Space                    shake
  Escape                   the back key)";

// A set, non-empty XDG_DATA_HOME wins; an empty one counts as unset. With HOME=/home/me the
// fallback is /home/me/.local/share/Quillmarsh, and with no HOME at all it hangs off the current
// directory.
std::filesystem::path defaultStoreFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "Quillmarsh";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / "Quillmarsh";
}

} // namespace

// An exception that gets this far ends the program with its message, as it should.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    CLI::App app{"Quillmarsh: one hundred doors, each a small room to open"};
    app.footer(CONTROLS);
    std::string window;
    bool fullscreen = false;
    std::string store;
    app.add_option("--window", window, "window size WxH (default: 2:3, as tall as the display allows)");
    app.add_flag("--fullscreen", fullscreen, "fill the display, the phone screen between black bars");
    app.add_option("--store", store,
                   "folder of the saved game (default: Quillmarsh under the XDG data folder)");
    // A wrong flag gets one line, and the exit code says so.
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return std::string("quillmarsh: ") + e.what() + " (see --help)\n";
    });
    bool controls = false;
    app.add_flag("--controls", controls, "print the controls and quit");
    CLI11_PARSE(app, argc, argv);
    // Checked only once parsing has succeeded, so a wrong flag beside --controls still fails.
    // Returning here means no window is opened and no store is touched.
    if (controls) {
        std::cout << CONTROLS << '\n';
        return 0;
    }

    qm::SdlOptions options;
    options.fullscreen = fullscreen;
    options.appFolder = qm::appFolderOf(argv[0]);
    if (!window.empty()) {
        std::smatch m;
        // regex_match wants the whole text to fit, so "480x720px" is refused. At most five digits
        // a side keeps std::stoi from overflowing: 99999 is the largest value it can meet.
        if (!std::regex_match(window, m, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
            std::cerr << "quillmarsh: --window wants WxH, such as 480x720\n";
            return 2;
        }
        options.window = std::pair{std::stoi(m[1]), std::stoi(m[2])};
    }
    std::string error;
    auto device = qm::SdlDevice::create(options, error);
    // Exit code 1 covers a device that could not be made and a fatal error in the game; a
    // malformed --window gives 2.
    if (!device) {
        std::cerr << "quillmarsh: " << error << '\n';
        return 1;
    }
    std::filesystem::path storeFolder = store.empty() ? defaultStoreFolder() : std::filesystem::path(store);
    // Declared after the device and before the engine and the game: locals go in reverse order, so
    // the store is still there while those two are torn down.
    qm::Store saved(storeFolder / "Quillmarsh.json",
                    [](const std::string& message) { std::cerr << "quillmarsh: " << message << '\n'; });
    qm::Engine engine(*device, {320, 480});
    int status = 0;
    {
        Outside outside{.addresses = {QM_STORE_PAGE_URL, QM_MAKER_PAGE_URL, QM_WALKTHROUGH_URL},
                        .advertAppId = QM_ADS_APP_ID,
                        .interstitialUnitId = QM_ADS_INTERSTITIAL_ID};
        // The game is built before run() and lives in this inner block, so it is destroyed before
        // the engine it was given. Its error has to be read in here, and only the status leaves
        // the block.
        Main game(engine, saved, outside);
        engine.run();
        if (!game.fatalError().empty()) {
            status = 1;
        }
    }
    return status;
}
