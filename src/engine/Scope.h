#pragma once

#include "engine/Display.h"
#include "engine/Signal.h"
#include "engine/Timers.h"
#include "engine/Tween.h"
#include "engine/Widgets.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace qm {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

/// An accelerometer reading, in gravities.
struct Acceleration {
    float x = 0, y = 0, z = 0;
};

/// What a screen starts, it owns: tweens, timers, animation clocks and sensor listeners made through its
/// scope end when the scope is released or destroyed.
class Scope {
public:
    Scope();
    ~Scope() { release(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Tween& tween(const DisplayPtr& target, double seconds);
    Tween& tween(const std::vector<DisplayPtr>& targets, double seconds);
    /// A tween of numbers alone, with no object.
    Tween& tweenValue(double seconds, float from, float to, std::function<void(float)> setter);
    void killTweensOf(const DisplayPtr& target);

    TimerId after(milliseconds delay, std::function<void()> fn);
    void cancel(TimerId id);
    bool pending(TimerId id) const;

    /// Puts a clip or a scrolling list on the animation clock.
    void animate(const std::shared_ptr<Animated>& thing);

    /// Accelerometer samples, until stopped or released.
    int onAccelerometer(std::function<void(const Acceleration&)> fn);
    void stopAccelerometer(int id);

    void release();
    int id() const { return _id; }

private:
    int _id;
    bool _released = false;
};

} // namespace qm
