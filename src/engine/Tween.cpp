/*
 * Runs timed changes of object properties, or of a free number through a setter. Tweens owns the
 * running tweens and steps them once per advance; each Tween waits out its delay, reads its start
 * values, then writes eased values until its passes are done. Objects are held weakly, so a tween
 * does not keep them alive. Tween::to calls back into the engine's Tweens so that one property of
 * one object has a single tween moving it. Stopping only sets a flag, and finished tweens are
 * removed at the end of Tweens::advance.
 */
#include "engine/Tween.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace qm {

// Expects t from 0 to 1 and maps 0 to 0 and 1 to 1. The Out forms start fast: QuadOut at 0.5 is
// already at 0.75.
float applyEase(Ease ease, float t) {
    constexpr float S = 1.70158f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return -t * (t - 2);
    case Ease::QuadInOut:
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::CubicIn:
        return t * t * t;
    case Ease::CubicOut: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::CubicInOut:
        return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
    case Ease::QuartIn:
        return t * t * t * t;
    case Ease::QuartOut: {
        float u = t - 1;
        return 1 - u * u * u * u;
    }
    case Ease::QuartInOut: {
        float u = t - 1;
        return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
    }
    case Ease::BackIn:
        return t * t * ((S + 1) * t - S);
    case Ease::BackOut: {
        float u = t - 1;
        return u * u * ((S + 1) * u + S) + 1;
    }
    case Ease::BackInOut: {
        float s = S * 1.525f, u = t * 2;
        if (u < 1) {
            return 0.5f * (u * u * ((s + 1) * u - s));
        }
        u -= 2;
        return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    }
    return t;
}

Tween::Tween(std::vector<std::weak_ptr<DisplayObject>> targets, double seconds, int owner)
    : _targets(std::move(targets)), _duration(seconds), _owner(owner) {
    // Tells a tween that began without objects, and so moves only a custom value, from one whose
    // objects have all died.
    _hadTargets = !_targets.empty();
}

// Older tweens lose the property at this call, even when this one still has a delay to wait. Call
// it before the tween first moves, as begin() fills in the start values just once. A second call
// for the same property only changes the target.
Tween& Tween::to(Prop prop, float value) {
    for (auto& weak : _targets) {
        if (auto obj = weak.lock()) {
            Engine::current().tweens().takeOver(*this, obj.get(), prop);
            auto it = std::find_if(_channels.begin(), _channels.end(), [&](const Channel& c) {
                return c.prop == prop && c.target.lock() == obj;
            });
            if (it != _channels.end()) {
                it->to = value;
            } else {
                _channels.push_back({weak, prop, 0, value});
            }
        }
    }
    return *this;
}

Tween& Tween::fadeTo(float alpha) {
    _fade = true;
    return to(Prop::Alpha, alpha);
}

Tween& Tween::value(float from, float to, std::function<void(float)> setter) {
    _custom = Custom{from, to, std::move(setter)};
    return *this;
}

bool Tween::targets(const DisplayObject* obj) const {
    return std::any_of(_targets.begin(), _targets.end(),
                       [&](const auto& w) { return w.lock().get() == obj; });
}

// A tween moving X and Y that loses X goes on with Y; losing Y too ends it. One that also drives a
// custom value keeps running.
void Tween::yieldProp(const DisplayObject* obj, Prop prop) {
    std::erase_if(_channels,
                  [&](const Channel& c) { return c.prop == prop && c.target.lock().get() == obj; });
    if (_channels.empty() && !_custom && _hadTargets) {
        _finished = true; // nothing left to move: ends silently
    }
}

namespace {

// Where a tweened property is read and written.
struct Accessor {
    float (DisplayObject::*get)() const;
    void (DisplayObject::*set)(float);
};

Accessor accessorOf(Prop p) {
    switch (p) {
    case Prop::X:
        return {&DisplayObject::x, &DisplayObject::setX};
    case Prop::Y:
        return {&DisplayObject::y, &DisplayObject::setY};
    case Prop::ScaleX:
        return {&DisplayObject::scaleX, &DisplayObject::setScaleX};
    case Prop::ScaleY:
        return {&DisplayObject::scaleY, &DisplayObject::setScaleY};
    case Prop::Rotation:
        return {&DisplayObject::rotation, &DisplayObject::setRotation};
    case Prop::Alpha:
        return {&DisplayObject::alpha, &DisplayObject::setAlpha};
    case Prop::Width:
        return {&DisplayObject::width, &DisplayObject::setWidth};
    case Prop::Height:
        return {&DisplayObject::height, &DisplayObject::setHeight};
    }
    return {nullptr, nullptr};
}

// The value `eased` of the way from `from` to `to`, exactly on either end at 0 and 1.
float between(float from, float to, float eased) {
    return eased >= 1 ? to : eased <= 0 ? from : from + (to - from) * eased;
}

} // namespace

float Tween::read(const DisplayObject& o, Prop p) {
    auto get = accessorOf(p).get;
    return get ? (o.*get)() : 0;
}

void Tween::write(DisplayObject& o, Prop p, float v) {
    if (auto set = accessorOf(p).set) {
        (o.*set)(v);
    }
}

// Start values are read here, after the delay, and not in to(). An object at 10 that is moved to
// 20 during the delay travels from 20.
void Tween::begin() {
    _started = true;
    for (auto& c : _channels) {
        if (auto obj = c.target.lock()) {
            c.from = read(*obj, c.prop);
            if (_fade && c.prop == Prop::Alpha && c.to > 0) {
                obj->setVisible(true);
            }
        }
    }
}

void Tween::apply(float eased) {
    for (auto& c : _channels) {
        if (auto obj = c.target.lock()) {
            write(*obj, c.prop, between(c.from, c.to, eased));
        }
    }
    // The setter runs after the loop over the channels because it may start another tween, which
    // can remove channels from this one.
    if (_custom) {
        _custom->setter(between(_custom->from, _custom->to, eased));
    }
}

bool Tween::advance(double dt) {
    if (_finished) {
        return false;
    }
    // One living target is enough to go on; channels of dead ones are passed over.
    if (_hadTargets &&
        std::all_of(_targets.begin(), _targets.end(), [](const auto& w) { return w.expired(); })) {
        _finished = true; // the tween dies with its objects
        return false;
    }
    if (_delay > 0) {
        _delay -= dt;
        if (_delay > 0) {
            return true;
        }
        // The part of the step beyond the delay counts as movement: 0.1 left and a step of 0.25
        // give 0.15.
        dt = -_delay;
        _delay = 0;
    }
    if (!_started) {
        begin();
    }
    _time += dt;
    // A duration of 0 ends its pass in one step and never reaches the division.
    bool passDone = _duration <= 0 || _time >= _duration;
    float t = passDone ? 1.0f : static_cast<float>(_time / _duration);
    // The way back retraces the same curve: with QuadOut, a quarter into a backward pass the value
    // stands at applyEase(0.75), about 0.94.
    float eased = applyEase(_ease, _backwards ? 1 - t : t);
    if (passDone) {
        eased = _backwards ? 0.0f : 1.0f; // exactly on the end
    }
    apply(eased);
    if (_onUpdate) {
        // Called through a copy, since the callback may replace _onUpdate while it runs.
        auto fn = _onUpdate;
        fn();
    }
    // The setter or the update callback may have stopped the tween; then it neither repeats nor
    // completes.
    if (!passDone || _finished) {
        return !_finished;
    }
    if (_repeat != 0) {
        // The count is of extra passes, so 1 with reverse goes out and back and ends on the start
        // value. A negative count is never used up.
        if (_repeat > 0) {
            --_repeat;
        }
        _time = 0;
        if (_reverse) {
            _backwards = !_backwards;
        }
        return true;
    }
    // Set before the completion callback, so that a handle asked from inside it already reports
    // the tween as over.
    _finished = true;
    if (_fade) {
        for (auto& c : _channels) {
            if (auto obj = c.target.lock(); obj && c.prop == Prop::Alpha && c.to <= 0) {
                obj->setVisible(false);
            }
        }
    }
    if (_onComplete) {
        auto fn = std::move(_onComplete);
        fn();
    }
    return false;
}

// The reference is for setting the tween up at once; it dies when the finished tween is removed.
// Keep a handle from handleOf for later use.
Tween& Tweens::add(std::vector<std::weak_ptr<DisplayObject>> targets, double seconds, int owner) {
    _tweens.push_back(std::make_shared<Tween>(std::move(targets), seconds, owner));
    return *_tweens.back();
}

TweenHandle Tweens::handleOf(const Tween& tween) const {
    for (const auto& t : _tweens) {
        if (t.get() == &tween) {
            return TweenHandle(t);
        }
    }
    return {};
}

void Tweens::takeOver(const Tween& taker, const DisplayObject* obj, Prop prop) {
    for (auto& t : _tweens) {
        if (t.get() != &taker && !t->isFinished() && t->targets(obj)) {
            t->yieldProp(obj, prop);
        }
    }
}

void Tweens::release(const DisplayObject* obj, Prop prop) {
    for (auto& t : _tweens) {
        if (!t->isFinished() && t->targets(obj)) {
            t->yieldProp(obj, prop);
        }
    }
}

// Stops whole tweens, so other objects moved by the same tween halt as well; release() gives up
// just one property.
void Tweens::killTweensOf(const DisplayObject* obj) {
    for (auto& t : _tweens) {
        if (t->targets(obj)) {
            t->stop();
        }
    }
}

void Tweens::killOwner(int owner) {
    for (auto& t : _tweens) {
        if (t->owner() == owner) {
            t->stop();
        }
    }
}

void Tweens::advance(double dt) {
    // The copy keeps the loop valid and the tweens alive. A tween added by a callback first moves
    // at the next advance, and one stopped by a callback is skipped.
    auto snapshot = _tweens; // callbacks may add or stop tweens
    for (auto& t : snapshot) {
        if (!t->isFinished()) {
            t->advance(dt);
        }
    }
    std::erase_if(_tweens, [](const auto& t) { return t->isFinished(); });
}

} // namespace qm
