// Measures the game against a bare SDL loop on the same renderer and prints each figure with its bar.
//
// Every measurement runs in a child process of this program (`--probe`), so that a start is a real start
// and the memory of one side is not the other's.
#include "Measure.h"
#include "Probes.h"
#include "engine/AppFolder.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using bench::MIB;
using nlohmann::json;

// The report in measure spells out 350 ms and 33 ms in its own text, so a change to either limit
// must be made there too.
constexpr double FADE_MS = 350;
constexpr double TWO_FRAMES_MS = 33;
constexpr double GROWTH_TOLERANCE_MIB = 1; // the allocator's own slack

/// Runs this program again as a probe and reads the one line of JSON it prints. `startedAtMs` gets the
/// monotonic time just before the child was started.
json runProbe(const std::vector<std::string>& arguments, double& startedAtMs) {
    // Both ends close on exec, so the child keeps only the duplicate that becomes its standard
    // output.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // Names the running binary itself, whatever path or name it was called by.
    std::string self = "/proc/self/exe";
    std::vector<std::string> args{"bench"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    // These pointers reach into the strings of `args`, which must stay unchanged until the spawn
    // is done. The list ends with a null pointer, as exec requires.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Read before the spawn, so that creating the process counts towards the start time.
    startedAtMs = bench::monotonicMs();
    int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, the read loop below would never see the end of the
    // stream.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        throw std::runtime_error("cannot start a probe");
    }
    std::string text;
    char buffer[4096];
    // The pipe is emptied before the wait: a child with more output than the pipe holds would
    // block on writing and never exit.
    for (ssize_t n = 0; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A signal and a non-zero exit both count as failure. The mode is the last argument, so it
    // names the probe in the message; the child's own reason has already gone to the shared
    // standard error.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the probe '" + arguments.back() + "' failed");
    }
    return json::parse(text);
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

/// One line of the report.
struct Figure {
    std::string what;
    std::string measured;
    std::string bar;
    bool pass;
};

// The widths only pad: a longer text is printed whole and pushes the later columns to the right.
void print(const std::vector<Figure>& figures) {
    for (const Figure& f : figures) {
        std::printf("%-36s %-62s %-46s %s\n", f.what.c_str(), f.measured.c_str(), f.bar.c_str(),
                    f.pass ? "PASS" : "MISS");
    }
}

// Runs in the child. The mode's prefix picks the side and its suffix the length: "bare-start" runs
// the bare loop up to its first frame. Standard output must carry nothing but the JSON, since
// runProbe parses all of it.
int runProbeMode(const std::string& mode, bench::ProbeOptions options) {
    try {
        options.startOnly = mode.ends_with("-start");
        json out = mode.starts_with("bare") ? bench::runBareLoop(options) : bench::runGame(options);
        std::cout << out.dump() << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "bench: " << mode << ": " << e.what() << '\n';
        return 1;
    }
}

// Runs all the probes one after another, then turns their JSON into figures. A probe that fails
// throws out of here, so there is no partial report.
std::vector<Figure> measure(bool quick) {
    std::vector<std::string> flags;
    if (quick) {
        flags.emplace_back("--quick");
    }
    auto probe = [&](const std::string& mode, double& startedAt) {
        std::vector<std::string> args = flags;
        args.insert(args.end(), {"--probe", mode});
        return runProbe(args, startedAt);
    };

    // Starts take turns, so that a disk or a display that warms up favours neither side.
    std::vector<double> bareStarts, gameStarts;
    for (int i = 0; i < (quick ? 1 : 5); ++i) {
        double at = 0;
        json bare = probe("bare-start", at);
        // Both readings come from the same system-wide clock: a child started at 5000 that shows
        // its frame at 5180 took 180 ms.
        bareStarts.push_back(bare["firstFrameAt"].get<double>() - at);
        json game = probe("game-start", at);
        gameStarts.push_back(game["firstFrameAt"].get<double>() - at);
    }
    double at = 0;
    json bare = probe("bare", at);
    json game = probe("game", at);

    std::cout << "Quillmarsh bench: a 640x960 window; renderer " << bare["renderer"].get<std::string>()
              << " (bare loop) and " << game["renderer"].get<std::string>() << " (game)\n";

    const json& doors = game["doors"];
    std::vector<double> frames;
    // Returns a copy of the door with the highest value under `key`, the first one on a tie. The
    // list must not be empty; the smallest workload has three doors.
    auto by = [&](const char* key) {
        return *std::max_element(doors.begin(), doors.end(), [key](const json& a, const json& b) {
            return a[key].get<double>() < b[key].get<double>();
        });
    };
    for (const json& d : doors) {
        frames.push_back(d["frameMs"].get<double>());
    }
    // Doors that failed to open still take part in the medians and maxima; this count is what
    // reveals them.
    int unopened = static_cast<int>(
        std::count_if(doors.begin(), doors.end(), [](const json& d) { return !d["opened"].get<bool>(); }));
    double bareFrame = bare["frameMs"].get<double>();
    double medianFrame = bench::median(frames);
    const json& worstFrame = by("frameMs");
    const json& slowestLoad = by("loadMs");
    const json& longestStep = by("longestStepMs");

    double bareCpu = bare["cpuMsPerSecond"].get<double>();
    double idleCpu = game["idleCpuMsPerSecond"].get<double>();
    double bareStart = bench::median(bareStarts);
    double gameStart = bench::median(gameStarts);

    double bareRss = bare["residentBytes"].get<double>() / MIB;
    double gameRss = game["residentBytes"].get<double>() / MIB;
    double pictures = game["pictureBytes"].get<double>() / MIB;
    // In MiB. With 60 for the bare loop and 100 of pictures, the bar is 60 + 115 + 30 = 205.
    double memoryBar = bareRss + 1.15 * pictures + 30;
    double growth =
        (game["residentAfterVisits"].get<double>() - game["residentBeforeVisits"].get<double>()) / MIB;

    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    // A figure held to a multiple of the bare loop's: what was measured, then the ratio to the bare one.
    auto timesBare = [&](const char* what, const std::string& measured, double value, double bareValue,
                         double most) {
        // The unrounded ratio is judged, so 1.304 against a bar of 1.3 prints as 1.30x and still
        // misses.
        double r = ratio(value, bareValue);
        return Figure{what, measured + " = " + fixed(r, 2) + "x", "at most " + fixed(most, 2) + "x",
                      r <= most};
    };
    auto door = [](const json& d) { return " (door " + std::to_string(d["door"].get<int>()) + ")"; };
    std::vector<Figure> figures;
    figures.push_back(timesBare("redrawn frame, median door",
                                fixed(medianFrame, 2) + " ms vs bare " + fixed(bareFrame, 2) + " ms",
                                medianFrame, bareFrame, 1.3));
    double worstMs = worstFrame["frameMs"].get<double>();
    figures.push_back(timesBare("redrawn frame, worst door", fixed(worstMs, 2) + " ms" + door(worstFrame),
                                worstMs, bareFrame, 1.6));
    // Judged by a product, not by the ratio, which is only for show: with the bare loop at 100
    // ms/s, the game may use up to 5.
    figures.push_back({"still door, processor time",
                       fixed(idleCpu, 1) + " ms/s (" + std::to_string(game["idleFrames"].get<int>()) +
                           " frames drawn) vs bare at 60 fps " + fixed(bareCpu, 1) +
                           " ms/s = " + fixed(ratio(idleCpu, bareCpu), 2) + "x",
                       "at most 0.05x (5% of bare)", idleCpu <= 0.05 * bareCpu});
    figures.push_back(
        timesBare("start to home screen",
                  fixed(gameStart, 0) + " ms vs bare start to first frame " + fixed(bareStart, 0) + " ms",
                  gameStart, bareStart, 1.4));
    // Both conditions must hold: one unopened door misses the bar however fast the others loaded.
    figures.push_back({"door folder load, slowest",
                       fixed(slowestLoad["loadMs"].get<double>(), 0) + " ms" + door(slowestLoad) + ", " +
                           std::to_string(unopened) + " of " + std::to_string(doors.size()) + " not opened",
                       "at most 350 ms (the fade), all open",
                       slowestLoad["loadMs"].get<double>() <= FADE_MS && unopened == 0});
    figures.push_back({"longest step while loading",
                       fixed(longestStep["longestStepMs"].get<double>(), 1) + " ms" + door(longestStep),
                       "at most 33 ms (two frames)",
                       longestStep["longestStepMs"].get<double>() <= TWO_FRAMES_MS});
    figures.push_back({"resident memory, all folders loaded",
                       fixed(gameRss, 1) + " MiB (pictures " + fixed(pictures, 1) + " MiB, bare " +
                           fixed(bareRss, 1) + " MiB)",
                       "at most bare + 1.15 x pictures + 30 = " + fixed(memoryBar, 1) + " MiB",
                       gameRss <= memoryBar});
    // Growth is negative when memory was given back during the visits, and that passes.
    figures.push_back({"growth over " + std::to_string(game["visits"].get<int>()) + " more visits",
                       fixed(growth, 2) + " MiB", "at most " + fixed(GROWTH_TOLERANCE_MIB, 0) + " MiB",
                       growth <= GROWTH_TOLERANCE_MIB});
    return figures;
}

} // namespace

constexpr const char* USAGE = R"(Usage: bench [--quick]
Runs the game beside a bare SDL loop on the same renderer in a 640x960 window and prints each figure
with its bar, PASS or MISS. Needs a display (DISPLAY), such as a virtual one.
  --quick   a short run that only shows the bench works
)";

// Exit codes: 0 when the report was printed, even if it holds a MISS; 1 when a measurement failed;
// 2 for bad arguments.
int main(int argc, char** argv) {
    bench::ProbeOptions options;
    options.appFolder = qm::appFolderOf(argv[0]);
    std::string probe; // set: this process is one side's probe, started by the bench itself
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--quick") {
            options.quick = true;
        } else if (arg == "--probe" && i + 1 < argc) {
            // Steps over the mode as well. A `--probe` with nothing after it falls through to the
            // unknown argument message.
            probe = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        } else {
            std::cerr << "bench: unknown argument '" << arg << "' (see --help)\n";
            return 2;
        }
    }
    if (!probe.empty()) {
        constexpr std::string_view MODES[] = {"bare", "bare-start", "game", "game-start"};
        // runProbeMode looks only at the start and end of the name and would run any other word as
        // the game, so the exact names are checked here.
        if (std::find(std::begin(MODES), std::end(MODES), probe) == std::end(MODES)) {
            std::cerr << "bench: --probe takes bare, bare-start, game or game-start\n";
            return 2;
        }
        return runProbeMode(probe, options);
    }
    try {
        print(measure(options.quick));
    } catch (const std::exception& e) {
        std::cerr << "bench: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
