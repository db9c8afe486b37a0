// The game itself, in a real window, measured as a player would meet it.
#include "Main.h"
#include "Measure.h"
#include "Probes.h"
#include "engine/Engine.h"
#include "engine/Store.h"
#include "platform/sdl/SdlDevice.h"

#include <cstdlib>
#include <functional>
#include <iostream>
#include <set>
#include <stdexcept>
#include <utility>

namespace bench {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// The door that stands for a still screen.
constexpr int STILL_DOOR = 3;

/// The real renderer, noting when each frame was shown.
class TimedRenderer final : public qm::Renderer {
public:
    explicit TimedRenderer(qm::Renderer& inner) : _inner(inner) {}

    /// The monotonic time at which the last frame was presented.
    double lastFrameAt() const { return _lastFrameAt; }

    qm::GpuTextureId createTexture(const qm::Pixels& pixels) override { return _inner.createTexture(pixels); }
    void destroyTexture(qm::GpuTextureId id) override { _inner.destroyTexture(id); }
    void beginFrame() override { _inner.beginFrame(); }
    void setClip(const std::optional<qm::PixelRect>& clip) override { _inner.setClip(clip); }
    void drawTriangles(qm::GpuTextureId texture, std::span<const qm::Vertex> vertices,
                       std::span<const int> indices, qm::BlendMode blend) override {
        _inner.drawTriangles(texture, vertices, indices, blend);
    }
    void endFrame() override {
        _inner.endFrame();
        _lastFrameAt = monotonicMs();
    }
    qm::Pixels readPixels() override { return _inner.readPixels(); }
    qm::GpuTextureId createTarget(int width, int height) override {
        return _inner.createTarget(width, height);
    }
    void setTarget(qm::GpuTextureId target) override { _inner.setTarget(target); }
    bool targetsMatchScreen() override { return _inner.targetsMatchScreen(); }

private:
    qm::Renderer& _inner;
    double _lastFrameAt = 0;
};

/// The real device, whose loop can be told when to stop: the game's own loop then runs unchanged until
/// the bench has seen what it waits for.
class StoppableDevice final : public qm::Device {
public:
    explicit StoppableDevice(qm::Device& inner) : _inner(inner), _renderer(inner.renderer()) {}

    void stopWhen(std::function<bool()> condition) { _stop = std::move(condition); }
    double lastFrameAt() const { return _renderer.lastFrameAt(); }

    qm::Renderer& renderer() override { return _renderer; }
    qm::AudioOut& audio() override { return _inner.audio(); }
    qm::PixelRect screen() override { return _inner.screen(); }
    void pollEvents(std::vector<qm::InputEvent>& into) override { _inner.pollEvents(into); }
    double nowMs() override { return _inner.nowMs(); }
    void sleepMs(double ms) override { _inner.sleepMs(ms); }
    std::optional<qm::Pixels> decodePicture(std::span<const std::byte> bytes) override {
        return _inner.decodePicture(bytes);
    }
    void loaderThreadEnds() override { _inner.loaderThreadEnds(); }
    void openUrl(const std::string& url) override { _inner.openUrl(url); }
    void keepAwake() override { _inner.keepAwake(); }
    void quit() override { _inner.quit(); }
    bool quitRequested() override { return _inner.quitRequested() || (_stop && _stop()); }
    std::uint32_t seed() override { return _inner.seed(); }
    fs::path appFolder() override { return _inner.appFolder(); }

private:
    qm::Device& _inner;
    TimedRenderer _renderer;
    std::function<bool()> _stop;
};

/// A fresh folder for the saved game, gone afterwards: the bench never touches a player's progress.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "quillmarsh-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return _path; }

private:
    fs::path _path;
};

/// Steps of logic and frames at the game's own pace, each timed.
class Session {
public:
    Session(qm::Engine& engine, Main& game) : _engine(engine), _game(game), _next(monotonicMs()) {}

    /// One step and the frame after it; the time they took. Then waits for the next step's turn.
    double frame() {
        double start = monotonicMs();
        _engine.step();
        _engine.render();
        double took = monotonicMs() - start;
        _next = std::max(_next + qm::Engine::STEP_MS, monotonicMs());
        sleepUntil(_next);
        return took;
    }

    bool showing(int door) const { return _game.screenName() == "door" && _game.activeDoor() == door; }

    /// Opens a door as the door list does, with its folder loaded on the way when it is not yet.
    json open(int door) {
        double start = monotonicMs();
        double longest = 0;
        _game.pickDoor(door);
        for (int guard = 0; guard < 60 * 30 && !showing(door); ++guard) {
            longest = std::max(longest, frame());
            if (_game.screenName() == "home" && !_engine.assets().busy()) {
                break; // a broken folder sends the player home
            }
        }
        json out;
        out["door"] = door;
        out["opened"] = showing(door);
        out["loadMs"] = monotonicMs() - start;
        out["longestStepMs"] = longest;
        return out;
    }

    void settle(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            frame();
        }
    }

    /// The median time of a frame drawn whole, whether or not anything changed.
    double redrawMs(int frames) {
        std::vector<double> times;
        for (int i = 0; i < frames; ++i) {
            double start = monotonicMs();
            _engine.render(true);
            times.push_back(monotonicMs() - start);
        }
        return median(times);
    }

    /// A visit as fast as it can go: the door is built, stepped and drawn twice, then left.
    void visit(int door) {
        _game.pickDoor(door);
        for (int i = 0; i < 2; ++i) {
            _engine.step();
            _engine.render();
        }
    }

private:
    qm::Engine& _engine;
    Main& _game;
    double _next;
};

/// Bytes of every picture on the GPU, as the raw width x height x 4 of each one once.
std::size_t pictureBytes(const qm::AssetManager& assets) {
    std::set<const qm::GpuTexture*> seen;
    std::size_t bytes = 0;
    for (const std::string& name : assets.textureNames()) {
        qm::TexturePtr texture = assets.texture(name);
        if (texture && texture->gpu && seen.insert(texture->gpu.get()).second) {
            bytes += static_cast<std::size_t>(texture->gpu->width()) *
                     static_cast<std::size_t>(texture->gpu->height()) * 4;
        }
    }
    return bytes;
}

} // namespace

json runGame(const ProbeOptions& options) {
    qm::SdlOptions sdlOptions{.window = std::pair{options.width, options.height},
                              .appFolder = options.appFolder};
    std::string error;
    auto sdl = qm::SdlDevice::create(sdlOptions, error);
    if (!sdl) {
        throw std::runtime_error(error);
    }
    StoppableDevice device(*sdl);
    TempFolder storeFolder;
    qm::Store store(storeFolder.path() / "Quillmarsh.json",
                    [](const std::string& message) { std::cerr << "quillmarsh: " << message << '\n'; });
    qm::Engine engine(device, {320, 480});
    Main game(engine, store, Outside{});

    // The real loop, from the loading screen until it has drawn the home screen once. The loop looks
    // again only after sleeping out the step, so the time is the frame's own.
    device.stopWhen([&] { return game.screenName() == "home" || !game.fatalError().empty(); });
    engine.run();
    json out;
    out["firstFrameAt"] = device.lastFrameAt();
    out["renderer"] = sdl->rendererName();
    if (!game.fatalError().empty()) {
        throw std::runtime_error(game.fatalError());
    }
    if (options.startOnly) {
        return out;
    }

    Workload work = Workload::of(options);
    Session session(engine, game);
    session.settle(0.5); // the home screen's fade
    json doors = json::array();
    for (int door = 1; door <= work.doors; ++door) {
        json d = session.open(door);
        session.settle(0.4); // the door's fade cover
        d["frameMs"] = session.redrawMs(work.redrawFrames);
        doors.push_back(d);
    }
    out["doors"] = doors;
    out["residentBytes"] = residentBytes();
    out["pictureBytes"] = pictureBytes(engine.assets());

    // A door with nothing of its own moving (door 1's sign blinks), at rest in the real loop for a while.
    session.open(STILL_DOOR);
    session.settle(1.0);
    std::uint64_t framesBefore = engine.framesDrawn();
    double cpuBefore = processCpuMs();
    double end = monotonicMs() + work.idleSeconds * 1000.0;
    device.stopWhen([end] { return monotonicMs() >= end; });
    engine.run();
    out["idleCpuMsPerSecond"] = (processCpuMs() - cpuBefore) / work.idleSeconds;
    out["idleFrames"] = engine.framesDrawn() - framesBefore;

    std::size_t before = residentBytes();
    for (int i = 0; i < work.visits; ++i) {
        session.visit(1 + i % work.doors);
    }
    out["residentBeforeVisits"] = before;
    out["residentAfterVisits"] = residentBytes();
    out["visits"] = work.visits;
    return out;
}

} // namespace bench
