/*
 * Ties everything a screen starts to one owner number, taken from the engine at construction.
 * Starting calls pass that number along, and release() has the engine end whatever carries it.
 */
#include "engine/Scope.h"

#include "engine/Engine.h"

namespace qm {

Scope::Scope() : _id(Engine::current().newOwner()) {}

Tween& Scope::tween(const DisplayPtr& target, double seconds) {
    return tween(std::vector{target}, seconds);
}

Tween& Scope::tween(const std::vector<DisplayPtr>& targets, double seconds) {
    // Weak pointers: a running tween does not by itself keep its targets alive.
    std::vector<std::weak_ptr<DisplayObject>> weak(targets.begin(), targets.end());
    Tween& t = Engine::current().tweens().add(std::move(weak), seconds, _id);
    if (_released) {
        t.stop(); // a released scope starts nothing
    }
    return t;
}

Tween& Scope::tweenValue(double seconds, float from, float to, std::function<void(float)> setter) {
    Tween& t = Engine::current().tweens().add({}, seconds, _id).value(from, to, std::move(setter));
    // The caller is owed a Tween reference even now, so the tween is added and stopped at once.
    if (_released) {
        t.stop();
    }
    return t;
}

void Scope::killTweensOf(const DisplayPtr& target) {
    Engine::current().tweens().killTweensOf(target.get());
}

TimerId Scope::after(milliseconds delay, std::function<void()> fn) {
    Engine& e = Engine::current();
    if (_released) {
        return 0;
    }
    // Due times are absolute game time: 250 ms asked for at 1000 is due at 1250.
    return e.timers().add(e.timeMs() + static_cast<double>(delay.count()), std::move(fn), _id);
}

void Scope::cancel(TimerId id) {
    Engine::current().timers().cancel(id);
}
bool Scope::pending(TimerId id) const {
    return Engine::current().timers().pending(id);
}

void Scope::animate(const std::shared_ptr<Animated>& thing) {
    if (!_released) {
        Engine::current().addAnimated(_id, thing);
    }
}

int Scope::onAccelerometer(std::function<void(const Acceleration&)> fn) {
    return _released ? 0 : Engine::current().addAccelerometerListener(_id, std::move(fn));
}

void Scope::stopAccelerometer(int id) {
    Engine::current().removeAccelerometerListener(id);
}

void Scope::release() {
    if (!_released) {
        // Set first, so anything started during the release is already refused, and the
        // destructor's second call does nothing.
        _released = true;
        Engine::current().releaseOwner(_id);
    }
}

} // namespace qm
