#pragma once

#include "Main.h"
#include "engine/Engine.h"
#include "engine/Store.h"
#include "platform/headless/HeadlessDevice.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

/// Runs the real game on the headless device and plays it by the script commands of `playtest`.
class Driver {
public:
    struct Options {
        int width = 320, height = 480;
        std::uint32_t seed = 1;
        std::filesystem::path store; // empty: a fresh temporary one
        std::filesystem::path appFolder;
        Addresses addresses;
        std::string advertAppId, interstitialUnitId; // set: the game's own adverts
        std::shared_ptr<AdvertService> adverts;      // a stand-in service instead
        /// Called with every texture name the game asks for, from the loading screen on.
        std::function<void(const std::string&)> textureLookups;
    };

    explicit Driver(const Options& options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Runs one command line; its answer, or nullopt for a blank or comment line. Throws
    /// std::invalid_argument for a line that is not a command.
    std::optional<nlohmann::json> run(const std::string& raw);

    qm::Engine& engine() { return *_engine; }
    Main& main() { return *_main; }
    qm::HeadlessDevice& device() { return *_device; }
    bool failed() const { return !_main->fatalError().empty(); }
    void frames(int n);
    /// Stops the tilt readings, as at the start before any `tilt`.
    void clearTilt() { _tilt.reset(); }
    /// Draws the screen after every `commands`-th command only (1, every command, at first): a long
    /// spell of input that nobody looks at goes many times faster. A shot always draws.
    void drawEvery(int commands) { _drawEvery = std::max(1, commands); }

private:
    nlohmann::json answer(bool withObjects);
    nlohmann::json objects();
    void finger(qm::InputEvent::Kind kind, int id, float x, float y);

    std::unique_ptr<qm::HeadlessDevice> _device;
    std::unique_ptr<qm::Store> _store;
    std::unique_ptr<qm::Engine> _engine;
    std::unique_ptr<Main> _main;
    std::filesystem::path _tempStore;
    std::optional<qm::Acceleration> _tilt;
    int _drawEvery = 1;
    int _sinceDrawn = 0;
    std::map<int, qm::Point> _fingers;
};
