#pragma once

#include "engine/Scope.h"

#include <functional>
#include <utility>

/// Counts accelerometer samples in which at least two of the three readings are above 0.8, sign
/// included. Counted samples add up with no time window; the door acts at its Nth.
class ShakeDetector {
public:
    static constexpr float treshold = 0.8f;

    explicit ShakeDetector(int count) : _count(count) {}

    static bool counts(const qm::Acceleration& a) {
        return (a.x > treshold && a.y > treshold) || (a.x > treshold && a.z > treshold) ||
               (a.y > treshold && a.z > treshold);
    }
    /// True exactly once: at the sample that reaches the count.
    bool sample(const qm::Acceleration& a) {
        if (_step >= _count || !counts(a)) {
            return false;
        }
        return ++_step == _count;
    }
    void reset() { _step = 0; }
    int step() const { return _step; }

private:
    int _count;
    int _step = 0;
};

/// A shake listened for until it lands. `listen` starts afresh (the count back at 0) and reads the
/// door's accelerometer; at the counted sample that completes the shake it stops reading and calls
/// back. `stop` ends the reading early, as a skip does; either may be called at any time.
class ShakeListener {
public:
    explicit ShakeListener(int count) : _shake(count) {}

    void listen(qm::Scope& scope, std::function<void()> onShake) {
        stop();
        _scope = &scope;
        _onShake = std::move(onShake);
        _shake.reset();
        _id = scope.onAccelerometer([this](const qm::Acceleration& a) {
            if (_shake.sample(a)) {
                stop();
                auto shaken = _onShake; // the call may listen again, replacing it
                shaken();
            }
        });
    }
    void stop() {
        if (_id != 0) {
            _scope->stopAccelerometer(_id);
            _id = 0;
        }
    }
    bool listening() const { return _id != 0; }

private:
    ShakeDetector _shake;
    qm::Scope* _scope = nullptr;
    std::function<void()> _onShake;
    int _id = 0;
};

/// The latest tilt, stored by the sample handler and read each frame; 0 until the first sample.
struct TiltReading {
    float x = 0;
    float y = 0;
    void store(const qm::Acceleration& a) { x = a.x, y = a.y; }
    void clear() { x = 0, y = 0; }
};

/// The phone's tilt, read until stopped. `listen` reads the door's accelerometer, keeps the latest X
/// and Y (0 until the first sample) and hands each sample on to `onSample`, where one is given; `stop`
/// ends the reading and sets the kept X and Y back to 0, so whatever moves by them stands still. Either
/// may be called at any time; `listen` replaces an earlier reading.
class TiltListener {
public:
    void listen(qm::Scope& scope, std::function<void(const qm::Acceleration&)> onSample = {}) {
        stop();
        _scope = &scope;
        _onSample = std::move(onSample);
        _id = scope.onAccelerometer([this](const qm::Acceleration& a) {
            _reading.store(a);
            if (_onSample) {
                auto handler = _onSample; // the call may listen again, replacing it
                handler(a);
            }
        });
    }
    void stop() {
        if (_id != 0) {
            _scope->stopAccelerometer(_id);
            _id = 0;
        }
        _reading.clear();
    }
    float accelX() const { return _reading.x; }
    float accelY() const { return _reading.y; }

private:
    TiltReading _reading;
    qm::Scope* _scope = nullptr;
    std::function<void(const qm::Acceleration&)> _onSample;
    int _id = 0;
};

/// The phone is upside down when the latest Y reading is strictly below the door's threshold.
inline bool isUpsideDown(float accelY, float threshold) {
    return accelY < threshold;
}
