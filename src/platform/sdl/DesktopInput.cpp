/*
 * Turns mouse, keyboard, touch and sensor input into the engine's finger and accelerometer events.
 * Finger events gather in a pending list as the input arrives, and `drain` hands them over in
 * order, followed by one accelerometer sample per call. Mouse fingers and real touches are tracked
 * apart, the first numbered from 0 and the second from `FIRST_TOUCH_FINGER`. For the sample, a
 * shake goes before a real sensor reading, and that before the lean steered by the arrow keys.
 */
#include "platform/sdl/DesktopInput.h"

#include <algorithm>
#include <cmath>

namespace qm {

DesktopInput::DesktopInput(int screenWidth, int screenHeight) : _width(screenWidth), _height(screenHeight) {}

bool DesktopInput::onScreen(Point p) const {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(_width) && p.y < static_cast<float>(_height);
}

// A width of 320 gives 0 to 319, so the result passes `onScreen`. The inner max keeps the upper
// bound from falling below the lower one, which `std::clamp` does not allow.
Point DesktopInput::clampToScreen(Point p) const {
    // A finger cannot leave the glass: a drag into the black bars stays on the edge.
    return {std::clamp(p.x, 0.0f, static_cast<float>(std::max(0, _width - 1))),
            std::clamp(p.y, 0.0f, static_cast<float>(std::max(0, _height - 1)))};
}

void DesktopInput::emit(InputEvent::Kind kind, int finger, Point p) {
    InputEvent e;
    e.kind = kind;
    e.finger = finger;
    e.position = p;
    _pending.push_back(e);
}

void DesktopInput::liftAll() {
    for (const Finger& f : _down) {
        emit(InputEvent::Kind::FingerUp, f.number, f.position);
    }
    _down.clear();
}

void DesktopInput::leftDown(Point p) {
    if (!onScreen(p)) {
        return; // a press in the black bars touches nothing
    }
    _buttonDown = true;
    if (_shift && !_down.empty()) {
        // With Shift held, the fingers left down stay, and the new press is one more finger.
        int number = 0;
        // One above the highest number in use: with 0, 1 and 2 down, the new finger is 3.
        for (const Finger& f : _down) {
            number = std::max(number, f.number + 1);
        }
        _down.push_back({number, p});
        // Only the active finger follows the mouse; the others hold their places.
        _active = _down.size() - 1;
        emit(InputEvent::Kind::FingerDown, number, p);
        return;
    }
    // A plain press begins a new gesture, so fingers kept down by Shift are lifted before number 0
    // is used again.
    liftAll();
    _down.push_back({0, p});
    _active = 0;
    // Parked points go down with the press as fingers 1, 2 and so on. They stay parked, so the
    // next plain press brings them back.
    for (std::size_t i = 0; i < _parked.size(); ++i) {
        _down.push_back({static_cast<int>(i) + 1, _parked[i]});
    }
    for (const Finger& f : _down) {
        emit(InputEvent::Kind::FingerDown, f.number, f.position);
    }
}

void DesktopInput::mouseMove(Point p) {
    if (!_buttonDown || _active >= _down.size()) {
        return;
    }
    Point q = clampToScreen(p);
    Finger& moving = _down[_active];
    // Compared after clamping, so moving further out into the black bars sends nothing.
    if (q.x == moving.position.x && q.y == moving.position.y) {
        return;
    }
    moving.position = q;
    emit(InputEvent::Kind::FingerMove, moving.number, q);
}

void DesktopInput::leftUp(Point p) {
    if (!_buttonDown) {
        return;
    }
    // Must run while the button still counts as down, or the move is dropped and the finger lifts
    // from its earlier place.
    mouseMove(p);
    _buttonDown = false;
    if (!_shift) {
        liftAll();
    }
}

void DesktopInput::setShift(bool held) {
    bool wasHeld = _shift;
    _shift = held;
    // If the button is still down, the fingers stay until `leftUp`, which then finds Shift
    // released and lifts them.
    if (wasHeld && !held && !_buttonDown) {
        liftAll();
    }
}

void DesktopInput::rightClick(Point p) {
    if (!onScreen(p)) {
        return;
    }
    // A click within `RING_RADIUS` of a parked point removes it, the earliest parked first;
    // elsewhere it parks a new one. Fingers already down are not changed.
    auto hit = std::find_if(_parked.begin(), _parked.end(),
                            [&](Point q) { return std::hypot(q.x - p.x, q.y - p.y) <= RING_RADIUS; });
    if (hit != _parked.end()) {
        _parked.erase(hit);
    } else {
        _parked.push_back(p);
    }
}

void DesktopInput::setArrow(Arrow arrow, bool held) {
    _arrows[static_cast<int>(arrow)] = held;
}

void DesktopInput::shake() {
    // Shakes add up, and each `drain` uses one sample.
    _shakeLeft += SHAKE_SAMPLES;
}

void DesktopInput::touch(TouchPhase phase, std::int64_t id, Point p) {
    auto it = _touches.find(id);
    switch (phase) {
    case TouchPhase::Down: {
        // A second Down for an id still on the glass is ignored, so it keeps its number.
        if (it != _touches.end()) {
            return;
        }
        // The lowest free number, so that numbers stay small over a long session.
        int number = FIRST_TOUCH_FINGER;
        while (std::any_of(_touches.begin(), _touches.end(),
                           [number](const auto& entry) { return entry.second == number; })) {
            ++number;
        }
        _touches.emplace(id, number);
        emit(InputEvent::Kind::FingerDown, number, clampToScreen(p));
        break;
    }
    case TouchPhase::Move:
        if (it != _touches.end()) {
            emit(InputEvent::Kind::FingerMove, it->second, clampToScreen(p));
        }
        break;
    case TouchPhase::Up:
        if (it != _touches.end()) {
            emit(InputEvent::Kind::FingerUp, it->second, clampToScreen(p));
            _touches.erase(it);
        }
        break;
    }
}

void DesktopInput::accelerometer(float x, float y, float z) {
    InputEvent e;
    e.kind = InputEvent::Kind::Accelerometer;
    e.ax = x;
    e.ay = y;
    e.az = z;
    // Kept and sent again by each `drain` until a newer reading replaces it; from the first one
    // on, the arrows no longer reach the sample.
    _realAccel = e;
}

void DesktopInput::stepTilt(double nowMs) {
    // The first call has no earlier time to measure from, and a clock that went back counts as no
    // time passed.
    double elapsed = _lastStepMs ? std::max(0.0, nowMs - *_lastStepMs) : 0.0;
    _lastStepMs = nowMs;

    auto held = [this](Arrow a) { return _arrows[static_cast<int>(a)] ? 1.0f : 0.0f; };
    float targetX = held(Arrow::Left) - held(Arrow::Right);
    float targetY = held(Arrow::Down) - held(Arrow::Up);
    // Two keys together lean along the diagonal, still by one gravity in all.
    float targetLength = std::hypot(targetX, targetY);
    // Left and Down give (1, 1), of length about 1.41, which becomes about (0.71, 0.71). Opposite
    // keys cancel out to 0.
    if (targetLength > 1) {
        targetX /= targetLength;
        targetY /= targetLength;
    }

    // Travel in a straight line at a fixed speed: the lean stays inside the unit disc all the way.
    float dx = targetX - _leanX;
    float dy = targetY - _leanY;
    float distance = std::hypot(dx, dy);
    // The lean covers one unit in `TILT_TRAVEL_MS`, so a quarter of that time moves it by 0.25.
    auto reach = static_cast<float>(elapsed / TILT_TRAVEL_MS);
    // Landing exactly on the target avoids overshooting it, and also covers a lean already there.
    if (distance <= reach) {
        _leanX = targetX;
        _leanY = targetY;
    } else if (distance > 0) {
        _leanX += dx * reach / distance;
        _leanY += dy * reach / distance;
    }
}

void DesktopInput::drain(double nowMs, std::vector<InputEvent>& into) {
    into.insert(into.end(), _pending.begin(), _pending.end());
    _pending.clear();

    // Stepped even when a shake or a real reading is sent instead, so the lean does not jump
    // afterwards.
    stepTilt(nowMs);
    InputEvent sample;
    sample.kind = InputEvent::Kind::Accelerometer;
    if (_shakeLeft > 0) {
        --_shakeLeft;
        // 1 on each axis is above the 0.8 that `ShakeDetector` asks for.
        sample.ax = sample.ay = sample.az = 1;
    } else if (_realAccel) {
        sample = *_realAccel;
    } else {
        sample.ax = _leanX;
        sample.ay = _leanY;
        // Z fills the reading up to one gravity: a lean of (0.6, 0) gives 0.8. The max guards the
        // root against a slightly negative rounding result at full lean.
        sample.az = std::sqrt(std::max(0.0f, 1 - _leanX * _leanX - _leanY * _leanY));
    }
    into.push_back(sample);
}

} // namespace qm
