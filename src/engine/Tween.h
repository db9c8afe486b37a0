#pragma once

#include "engine/Display.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qm {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    BackIn,
    BackOut,
    BackInOut
};
float applyEase(Ease ease, float t);

enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha, Width, Height };

/// Moves properties of one or more objects to target values over a time. It ends exactly on its
/// targets, dies with its objects, and gives up a property that a newer tween of the same object
/// takes over; a tween left with nothing to move ends without its completion callback.
class Tween {
public:
    Tween(std::vector<std::weak_ptr<DisplayObject>> targets, double seconds, int owner);

    Tween& to(Prop prop, float value);
    Tween& scaleTo(float value) { return to(Prop::ScaleX, value).to(Prop::ScaleY, value); }
    Tween& moveTo(float x, float y) { return to(Prop::X, x).to(Prop::Y, y); }
    /// Opacity that also shows and hides: a fade to above 0 shows a hidden object at once, and a fade
    /// to 0 hides it at the end.
    Tween& fadeTo(float alpha);
    /// Any number, through a setter.
    Tween& value(float from, float to, std::function<void(float)> setter);
    Tween& ease(Ease e) {
        _ease = e;
        return *this;
    }
    Tween& delay(double seconds) {
        _delay = seconds;
        return *this;
    }
    /// `times` -1 repeats without end; `reverse` runs every other pass backwards.
    Tween& repeat(int times, bool reverse = false) {
        _repeat = times, _reverse = reverse;
        return *this;
    }
    Tween& onUpdate(std::function<void()> fn) {
        _onUpdate = std::move(fn);
        return *this;
    }
    Tween& onComplete(std::function<void()> fn) {
        _onComplete = std::move(fn);
        return *this;
    }

    bool isFinished() const { return _finished; }
    int owner() const { return _owner; }
    void stop() { _finished = true; }
    bool targets(const DisplayObject* obj) const;
    /// Gives up `prop` of `obj`: another tween has taken it over.
    void yieldProp(const DisplayObject* obj, Prop prop);

    /// Moves on by `dt` seconds; returns false once the tween is over.
    bool advance(double dt);

private:
    struct Channel {
        std::weak_ptr<DisplayObject> target;
        Prop prop;
        float from = 0, to = 0;
    };
    static float read(const DisplayObject& o, Prop p);
    static void write(DisplayObject& o, Prop p, float v);
    void begin();
    void apply(float eased);

    std::vector<std::weak_ptr<DisplayObject>> _targets;
    std::vector<Channel> _channels;
    struct Custom {
        float from, to;
        std::function<void(float)> setter;
    };
    std::optional<Custom> _custom;
    double _duration;
    double _delay = 0;
    double _time = 0;
    int _repeat = 0;
    bool _reverse = false;
    bool _backwards = false;
    bool _started = false;
    bool _finished = false;
    bool _fade = false;
    bool _hadTargets = false;
    Ease _ease = Ease::QuadOut;
    int _owner;
    std::function<void()> _onUpdate, _onComplete;
};

/// A handle that can stop one tween and tells whether it still runs.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> t) : _tween(std::move(t)) {}
    void stop() {
        if (auto t = _tween.lock()) {
            t->stop();
        }
    }
    bool running() const {
        auto t = _tween.lock();
        return t && !t->isFinished();
    }

private:
    std::weak_ptr<Tween> _tween;
};

/// Every running tween, in start order.
class Tweens {
public:
    Tween& add(std::vector<std::weak_ptr<DisplayObject>> targets, double seconds, int owner);
    TweenHandle handleOf(const Tween& tween) const;
    void killTweensOf(const DisplayObject* obj);
    void killOwner(int owner);
    void advance(double dt);
    bool empty() const { return _tweens.empty(); }
    /// Called by Tween::to: gives the property up in every other tween of the object.
    void takeOver(const Tween& taker, const DisplayObject* obj, Prop prop);
    /// Stops every tween of the object moving this property, as a finger does that takes it over.
    void release(const DisplayObject* obj, Prop prop);

private:
    std::vector<std::shared_ptr<Tween>> _tweens;
};

} // namespace qm
