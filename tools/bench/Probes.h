#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace bench {

/// What one probe process measures. Each probe runs in a fresh process of its own, so that its start
/// and its memory are its own.
struct ProbeOptions {
    int width = 640;
    int height = 960;
    bool startOnly = false; // measure the start, then end
    bool quick = false;     // a short run that only shows the bench works
    std::filesystem::path appFolder;
};

/// How much work each figure gets.
struct Workload {
    int redrawFrames;
    double idleSeconds;
    int doors;
    int visits;

    static Workload of(const ProbeOptions& options) {
        return options.quick ? Workload{10, 0.5, 3, 20} : Workload{30, 3.0, 100, 1000};
    }
};

/// A bare SDL loop that draws one full-screen picture, on the renderer the game would pick:
/// `firstFrameAt`, `frameMs`, `cpuMsPerSecond`, `residentBytes`, `renderer`.
nlohmann::json runBareLoop(const ProbeOptions& options);

/// The real game in a real window: `firstFrameAt` (the home screen's), then per door `frameMs`, `loadMs`
/// and `longestStepMs`, `idleCpuMsPerSecond` and `idleFrames` on a still door, `residentBytes` with
/// every folder loaded, `pictureBytes`, and `residentAfterVisits`.
nlohmann::json runGame(const ProbeOptions& options);

} // namespace bench
