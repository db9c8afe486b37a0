#pragma once

#include "engine/AssetManager.h"
#include "engine/Device.h"
#include "engine/Scope.h"
#include "engine/Signal.h"
#include "engine/SoundManager.h"
#include "engine/State.h"

#include <map>
#include <memory>
#include <random>
#include <vector>

namespace qm {

/// The game's clock, display tree and input. Logic runs at exactly 60 steps a second; within a step come
/// input, loading, timers, tweens, animation clocks and the active state's update. A still scene is not
/// redrawn.
class Engine {
public:
    static constexpr double STEP_MS = 1000.0 / 60.0;

    Engine(Device& device, Size baseSize);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();

    Device& device() { return _device; }
    /// The display tree: the active state at the bottom, what the game puts above it on top.
    Container& stage() { return *_stage; }
    const std::shared_ptr<Container>& stagePtr() const { return _stage; }
    /// A plain layer over everything (the loading screen); while it shows anything it takes every touch.
    Container& overlay() { return *_overlay; }
    /// The screen in points, and the points-to-pixels factor.
    Size stageSize() const { return _stageSize; }
    float contentScale() const { return _contentScale; }
    /// 1 or 2: which set of pictures suits this screen.
    int assetScale() const { return _assetScale; }

    /// Makes `state` active: the old one is destroyed (and kept alive until the step ends).
    void setState(std::shared_ptr<State> state);
    State* state() const { return _state.get(); }
    const std::shared_ptr<State>& statePtr() const { return _state; }

    Tweens& tweens() { return _tweens; }
    Timers& timers() { return _timers; }
    SoundManager& sounds() { return *_sounds; }
    AssetManager& assets() { return *_assets; }
    /// How long a step may spend putting loaded pictures on the GPU. Played screens keep it short, so no
    /// step is held up; a loading screen shown alone only has to keep turning, and may take longer, to
    /// be gone sooner. Either way a step stays within two frames.
    static constexpr double PLAY_UPLOAD_BUDGET_MS = 8, LOADING_UPLOAD_BUDGET_MS = 24;
    void setUploadBudgetMs(double ms) { _uploadBudgetMs = ms; }

    /// Game time in milliseconds: steps times 1000/60.
    double timeMs() const { return _timeMs; }
    /// A random real in [0, 1) and a random integer in [lo, hi].
    double randomReal();
    int randomInt(int lo, int hi);
    /// Deals the random numbers again from a seed, as a new engine on a device of that seed would.
    void reseed(std::uint32_t seed) { _random.seed(seed); }

    Signal<> backKeyUp;

    /// Runs one step of logic.
    void step();
    /// Draws if anything changed since the last frame (or when `force`).
    void render(bool force = false);
    /// The real loop: steps on the device clock, draws, sleeps, until the device asks to quit.
    void run();
    /// Moves the device's clock on and runs `steps` steps of logic without drawing (the headless driver,
    /// which draws once a command).
    void advance(int steps);
    std::uint64_t framesDrawn() const { return _framesDrawn; }

    // Used by Scope.
    int newOwner() { return _nextOwner++; }
    void addAnimated(int owner, std::weak_ptr<Animated> thing);
    int addAccelerometerListener(int owner, std::function<void(const Acceleration&)> fn);
    void removeAccelerometerListener(int id);
    void releaseOwner(int owner);

    /// The object a new touch at this screen point would reach (for tools).
    DisplayObject* hitTest(Point p);

private:
    void handle(const InputEvent& event);
    void dispatchTouch(Touch& touch);

    Device& _device;
    std::shared_ptr<Container> _stage;
    std::shared_ptr<Container> _overlay;
    std::shared_ptr<State> _state;
    std::vector<std::shared_ptr<State>> _retired;
    Size _stageSize;
    float _contentScale = 1;
    int _assetScale = 1;
    Tweens _tweens;
    Timers _timers;
    std::unique_ptr<SoundManager> _sounds;
    std::unique_ptr<AssetManager> _assets;
    std::mt19937 _random;
    double _timeMs = 0;
    double _uploadBudgetMs = PLAY_UPLOAD_BUDGET_MS;
    int _nextOwner = 1;
    std::map<int, Touch> _touches;
    struct AnimatedEntry {
        int owner;
        std::weak_ptr<Animated> thing;
    };
    std::vector<AnimatedEntry> _animated;
    struct SensorListener {
        int id;
        int owner;
        std::function<void(const Acceleration&)> fn;
    };
    std::vector<SensorListener> _sensorListeners;
    int _nextSensorId = 1;
    std::uint64_t _drawnRevision = 0;
    std::uint64_t _framesDrawn = 0;
    std::vector<InputEvent> _events;
};

} // namespace qm
