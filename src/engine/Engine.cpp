/*
 * Turns the device clock, events and screen into fixed steps of logic and frames drawn only on
 * need. What a screen starts is filed under an owner number, so that releaseOwner can end it all
 * together when setState swaps screens. Callbacks may change the tree, the listeners or the active
 * state while they run, so the loops around them work on copies or held pointers. A replaced state
 * waits in _retired until step() has finished with it.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {
Engine* g_current = nullptr;

/// Drops every touch handler in a tree: a left screen acts no more, and a handler that holds its own
/// object keeps nothing alive.
void dropHandlers(DisplayObject& o) {
    o.clearTouchHandler();
    if (auto* c = dynamic_cast<Container*>(&o)) {
        for (const auto& child : c->children()) {
            dropHandlers(*child);
        }
    }
}
constexpr int MAX_CATCH_UP_STEPS = 5; // after a stall, the game slows rather than racing
} // namespace

Engine::Engine(Device& device, Size baseSize) : _device(device), _random(device.seed()) {
    g_current = this;
    PixelRect screen = device.screen();
    auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // The smaller ratio lets the whole base size fit, and the stage grows along the other side. A
    // 320x480 base on a 640x1136 screen gives ratios 2 and 2.37, so the scale is 2 and the stage
    // 320x568. Rounding up leaves no uncovered strip at the edge.
    _contentScale = std::min(w / baseSize.width, h / baseSize.height);
    _assetScale = _contentScale > 1 ? 2 : 1;
    _stageSize = {std::ceil(w / _contentScale), std::ceil(h / _contentScale)};
    _stage = std::make_shared<Container>();
    _overlay = std::make_shared<Container>();
    _sounds = std::make_unique<SoundManager>(device.audio());
    _assets = std::make_unique<AssetManager>(device, _assetScale);
}

// Ends the active state while the tweens, timers and listeners its scope must leave still exist.
// Both layers are emptied before the assets go, and g_current is cleared last because
// Scope::release() reaches the engine through current().
Engine::~Engine() {
    if (_state) {
        dropHandlers(*_state);
        _state->destroy();
        _state->scope().release();
    }
    _state.reset();
    _retired.clear();
    _stage->removeChildren();
    _overlay->removeChildren();
    _assets.reset();
    if (g_current == this) {
        g_current = nullptr;
    }
}

// An engine must exist by now: there is no null check, and even constructing a Scope, and so a
// State, comes through here.
Engine& Engine::current() {
    return *g_current;
}

double Engine::randomReal() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(_random);
}
int Engine::randomInt(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(_random);
}

void Engine::setState(std::shared_ptr<State> state) {
    if (_state) {
        auto old = _state;
        // Held until a step ends, so a state may replace itself from its own update or touch
        // handler without being freed under the running call.
        _retired.push_back(old);
        _state.reset();
        dropHandlers(*old); // before destroy empties the tree
        old->destroy();
        // Released after destroy(), so whatever destroy() started through the scope ends too.
        old->scope().release();
        old->removeFromParent();
    }
    // Null is allowed and leaves no active state. Otherwise the state is already current and on
    // the stage when initialize() runs.
    _state = std::move(state);
    if (_state) {
        _stage->addChildAt(_state, 0);
        _state->initialize();
    }
}

void Engine::addAnimated(int owner, std::weak_ptr<Animated> thing) {
    _animated.push_back({owner, std::move(thing)});
}

int Engine::addAccelerometerListener(int owner, std::function<void(const Acceleration&)> fn) {
    // Ids count from 1, which leaves 0 for Scope to return when it registers nothing.
    int id = _nextSensorId++;
    _sensorListeners.push_back({id, owner, std::move(fn)});
    return id;
}

void Engine::removeAccelerometerListener(int id) {
    std::erase_if(_sensorListeners, [id](const SensorListener& l) { return l.id == id; });
}

void Engine::releaseOwner(int owner) {
    _tweens.killOwner(owner);
    _timers.cancelOwner(owner);
    std::erase_if(_animated, [owner](const AnimatedEntry& e) { return e.owner == owner; });
    std::erase_if(_sensorListeners, [owner](const SensorListener& l) { return l.owner == owner; });
}

DisplayObject* Engine::hitTest(Point p) {
    if (_overlay->numChildren() > 0) {
        if (DisplayObject* hit = _overlay->hitTest(p)) {
            return hit;
        }
        // Nothing in the overlay was hit, but one visible child is enough to block the stage. If
        // all are hidden, the touch falls through.
        for (const auto& child : _overlay->children()) {
            if (child->visible()) {
                return _overlay.get(); // the plain layer takes every touch while it shows
            }
        }
    }
    return _stage->hitTest(p);
}

// Offers a touch to its target first and then to each ancestor up to the root. A target that has
// died since the touch began ends the matter.
void Engine::dispatchTouch(Touch& touch) {
    DisplayPtr target = touch.target.lock();
    if (!target) {
        return;
    }
    // The chain is fixed before any handler runs, and held, so that handlers may change the tree.
    std::vector<DisplayPtr> chain;
    for (DisplayObject* o = target.get(); o; o = o->parent()) {
        chain.push_back(o->shared_from_this());
    }
    for (const DisplayPtr& o : chain) {
        // Asked just before each call, so a handler cleared by an earlier one in the chain does
        // not run. The local copy lets a handler replace or clear itself while running.
        if (o->hasTouchHandler()) {
            TouchHandler handler = o->touchHandler();
            handler(TouchEvent{touch, target.get(), o.get()});
        }
    }
}

void Engine::handle(const InputEvent& ev) {
    using K = InputEvent::Kind;
    // Pixels to points: at scale 2, pixel (200, 100) is point (100, 50).
    Point p{ev.position.x / _contentScale, ev.position.y / _contentScale};
    switch (ev.kind) {
    case K::FingerDown: {
        if (_touches.contains(ev.finger)) {
            return;
        }
        Touch t;
        t.id = ev.finger;
        t.phase = TouchPhase::Began;
        t.global = t.previousGlobal = t.startGlobal = p;
        // The target is chosen once, here. Later moves and the release go to it even when the
        // finger has left it; with no hit the finger is still tracked, but nothing is called.
        DisplayObject* hit = hitTest(p);
        if (hit) {
            t.target = hit->weak_from_this();
        }
        auto& stored = _touches[ev.finger] = t;
        // Handlers get a copy, so what they change in it does not reach the tracked touch.
        Touch copy = stored;
        dispatchTouch(copy);
        break;
    }
    case K::FingerMove: {
        auto it = _touches.find(ev.finger);
        if (it == _touches.end() || (it->second.global.x == p.x && it->second.global.y == p.y)) {
            return;
        }
        it->second.previousGlobal = it->second.global;
        it->second.global = p;
        it->second.phase = TouchPhase::Moved;
        Touch copy = it->second;
        dispatchTouch(copy);
        break;
    }
    case K::FingerUp: {
        auto it = _touches.find(ev.finger);
        if (it == _touches.end()) {
            return;
        }
        Touch copy = it->second;
        // Forgotten before dispatch, while the copy carries on. Down at x 10, moved to 20 and
        // lifted at 22, it ends with start 10, previous 20 and global 22.
        _touches.erase(it);
        copy.previousGlobal = copy.global;
        copy.global = p;
        copy.phase = TouchPhase::Ended;
        dispatchTouch(copy);
        break;
    }
    case K::Accelerometer: {
        Acceleration a{ev.ax, ev.ay, ev.az};
        // A listener may add or remove others. Those added now wait for the next reading, and
        // those removed are skipped by the id check.
        auto listeners = _sensorListeners;
        for (const auto& l : listeners) {
            bool alive = std::any_of(_sensorListeners.begin(), _sensorListeners.end(),
                                     [&](const SensorListener& x) { return x.id == l.id; });
            if (alive) {
                l.fn(a);
            }
        }
        break;
    }
    case K::BackUp:
        backKeyUp.dispatch();
        break;
    case K::BackDown:
    case K::Quit:
        // The back key acts on its release, and the loop ends on the device's own word.
        break;
    }
}

void Engine::step() {
    // Time moves first, so sounds, timers and everything after them in this step see the same new
    // time.
    _timeMs += STEP_MS;
    _sounds->setTime(_timeMs);
    _events.clear();
    _device.pollEvents(_events);
    for (const InputEvent& ev : _events) {
        handle(ev);
    }
    _assets->advance(_uploadBudgetMs);
    _timers.runDue(_timeMs);
    _tweens.advance(STEP_MS / 1000.0);
    // Copied because advanceTime may register more; newcomers start with the next step.
    auto animated = _animated;
    for (const auto& entry : animated) {
        if (auto thing = entry.thing.lock()) {
            thing->advanceTime(STEP_MS / 1000.0);
        }
    }
    std::erase_if(_animated, [](const AnimatedEntry& e) { return e.thing.expired(); });
    if (_state) {
        // update() may call setState, which lets go of _state.
        auto keep = _state;
        keep->update(STEP_MS / 1000.0);
    }
    _retired.clear();
}

void Engine::render(bool force) {
    // Called before the test, so it happens on forced frames too.
    bool asked = _device.takeRedrawRequest();
    if (!force && !asked && DisplayObject::revision() == _drawnRevision) {
        return;
    }
    RenderContext ctx;
    // Objects are compared with the previous frame's revision, so it is passed on before being
    // overwritten. Storing the new one before drawing means a change made during drawing brings
    // another frame.
    ctx.drawnRevision = _drawnRevision;
    _drawnRevision = DisplayObject::revision();
    Renderer& r = _device.renderer();
    r.beginFrame();
    ctx.renderer = &r;
    ctx.keepPictures = r.targetsMatchScreen();
    PixelRect screen = _device.screen();
    ctx.screen = {0, 0, screen.width, screen.height};
    Matrix toScreen{_contentScale, 0, 0, _contentScale, 0, 0};
    for (Container* layer : {_stage.get(), _overlay.get()}) {
        if (layer->visible()) {
            layer->render(ctx, toScreen * layer->transformationMatrix(), layer->alpha());
        }
    }
    r.setClip(std::nullopt);
    r.endFrame();
    ++_framesDrawn;
}

void Engine::run() {
    double next = _device.nowMs();
    while (!_device.quitRequested()) {
        double now = _device.nowMs();
        int steps = 0;
        // `next` is when the next step falls due. After a 200 ms stall five steps run, and `next`
        // is then set one step past `now`, dropping the rest.
        while (now >= next && steps < MAX_CATCH_UP_STEPS) {
            step();
            next += STEP_MS;
            ++steps;
        }
        if (now >= next) {
            next = now + STEP_MS; // too far behind: drop the rest
        }
        render();
        // The clock is read again because stepping and drawing took time of their own.
        double wait = next - _device.nowMs();
        if (wait > 0) {
            _device.sleepMs(wait);
        }
    }
}

void Engine::advance(int steps) {
    for (int i = 0; i < steps; ++i) {
        _device.sleepMs(STEP_MS);
        step();
    }
}

} // namespace qm
