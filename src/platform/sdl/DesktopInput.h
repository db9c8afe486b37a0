#pragma once

#include "engine/Device.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace qm {

/// Turns a desktop's mouse and keys into what a phone would report: fingers, tilt and shakes.
///
/// It knows nothing of SDL: the device feeds it plain facts (a button went down here, Shift is held,
/// an arrow key is up) in phone-screen pixels, and drains the resulting events once a poll. Keeping it
/// apart lets the tests play with it without a window.
class DesktopInput {
public:
    enum class Arrow { Left, Right, Up, Down };

    /// A right click this close to a parked finger takes it away.
    static constexpr float RING_RADIUS = 14;
    /// Real touches are numbered from here, clear of the mouse's finger 0 and the parked ones.
    static constexpr int FIRST_TOUCH_FINGER = 10;
    /// Time for the keyboard tilt to travel one whole gravity.
    static constexpr double TILT_TRAVEL_MS = 250;
    /// Strong samples a Space press sends, one a poll.
    static constexpr int SHAKE_SAMPLES = 4;

    DesktopInput(int screenWidth, int screenHeight);

    void leftDown(Point p);
    void mouseMove(Point p);
    void leftUp(Point p);
    /// Shift held while the left button is let go leaves the fingers down; letting Shift go lifts them.
    /// A press while Shift holds fingers down adds one more finger, which the mouse then moves.
    void setShift(bool held);
    /// Parks a finger at `p`, or takes away the one parked there.
    void rightClick(Point p);
    void setArrow(Arrow arrow, bool held);
    void shake();

    enum class TouchPhase { Down, Move, Up };
    /// A real touch screen's finger, already in phone-screen pixels.
    void touch(TouchPhase phase, std::int64_t id, Point p);
    /// A real accelerometer's reading in gravities; from then on it replaces the keyboard tilt.
    void accelerometer(float x, float y, float z);

    /// Queues an event that needs no mapping (the back key, the end of the app) in its place among the rest.
    void post(const InputEvent& event) { _pending.push_back(event); }

    /// Appends the events gathered since the last call, then this poll's accelerometer sample.
    void drain(double nowMs, std::vector<InputEvent>& into);

    const std::vector<Point>& parkedFingers() const { return _parked; }

private:
    struct Finger {
        int number{};
        Point position;
    };

    bool onScreen(Point p) const;
    Point clampToScreen(Point p) const;
    void emit(InputEvent::Kind kind, int finger, Point p);
    void liftAll();
    void stepTilt(double nowMs);

    int _width;
    int _height;
    std::vector<InputEvent> _pending;

    bool _buttonDown = false;
    bool _shift = false;
    std::vector<Finger> _down; // finger 0 first, then the parked fingers that went down with it
    std::size_t _active = 0;   // the one the mouse moves: the latest press
    std::vector<Point> _parked;

    std::map<std::int64_t, int> _touches;

    bool _arrows[4] = {false, false, false, false};
    float _leanX = 0;
    float _leanY = 0;
    std::optional<double> _lastStepMs;
    int _shakeLeft = 0;
    std::optional<InputEvent> _realAccel;
};

} // namespace qm
