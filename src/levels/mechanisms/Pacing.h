#pragma once

#include "engine/Display.h"
#include "engine/Scope.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

/// A per-frame charge that steps one way while its condition holds and the other way while it does not,
/// within bounds.
class HoldCharge {
public:
    HoldCharge(float start, float whileHeld, float whileReleased, float lo, float hi)
        : _value(start), _held(whileHeld), _released(whileReleased), _lo(lo), _hi(hi) {}
    float step(bool holding) {
        _value = std::clamp(_value + (holding ? _held : _released), _lo, _hi);
        return _value;
    }
    float value() const { return _value; }
    void set(float v) { _value = v; }

private:
    float _value, _held, _released, _lo, _hi;
};

/// With the tool selected when a touch begins (inside the area, if any), the touch counts one stroke once
/// the finger is more than `distance` from its start. A touch makes at most one stroke.
class StrokeCounter {
public:
    explicit StrokeCounter(float distance = 80, std::optional<qm::Rect> area = std::nullopt)
        : _distance(distance), _area(area) {}

    void began(qm::Point p, bool toolSelected) {
        _start = p;
        _swiping =
            toolSelected &&
            (!_area || (p.x > _area->x && p.x < _area->right() && p.y > _area->y && p.y < _area->bottom()));
    }
    /// True when this move makes a stroke.
    bool moved(qm::Point p) {
        if (!_swiping || std::hypot(p.x - _start.x, p.y - _start.y) <= _distance) {
            return false;
        }
        _swiping = false;
        ++_strokes;
        return true;
    }
    void ended() { _swiping = false; }
    int strokes() const { return _strokes; }

private:
    float _distance;
    std::optional<qm::Rect> _area;
    qm::Point _start;
    bool _swiping = false;
    int _strokes = 0;
};

/// Timing in frames: true every `period` calls, the first after `period` frames.
class FrameCounter {
public:
    explicit FrameCounter(int period) : _period(period) {}
    bool tick() {
        if (++_count >= _period) {
            _count = 0;
            return true;
        }
        return false;
    }
    void reset() { _count = 0; }

private:
    int _period;
    int _count = 0;
};

/// A repeating action: a one-shot timer that schedules the next after running the action. Starting it
/// twice leaves one timer; stopping it when idle does nothing. It ends with its scope.
class TimeoutLoop {
public:
    TimeoutLoop(qm::Scope& scope, std::function<qm::milliseconds()> delay, std::function<void()> action)
        : _scope(scope), _delay(std::move(delay)), _action(std::move(action)) {}
    TimeoutLoop(qm::Scope& scope, qm::milliseconds delay, std::function<void()> action)
        : TimeoutLoop(
              scope, [delay] { return delay; }, std::move(action)) {}

    void start(std::optional<qm::milliseconds> first = std::nullopt) {
        if (!running()) {
            _id = _scope.after(first.value_or(_delay()), [this] { fire(); });
        }
    }
    /// Runs the action now and goes on from there.
    void startNow() {
        stop();
        fire();
    }
    void stop() {
        _scope.cancel(_id);
        _id = 0;
    }
    bool running() const { return _id != 0 && _scope.pending(_id); }

private:
    void fire() {
        _id = _scope.after(_delay(), [this] { fire(); });
        _action();
    }

    qm::Scope& _scope;
    std::function<qm::milliseconds()> _delay;
    std::function<void()> _action;
    qm::TimerId _id = 0;
};
