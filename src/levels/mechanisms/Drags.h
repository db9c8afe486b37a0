#pragma once

#include "engine/Display.h"
#include "engine/Scope.h"
#include "levels/ALevel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// A piece let go over an opening is swallowed by it: in 0.2 s, evenly, it moves to `to`, shrinks to a
/// fifth and fades out, and is hidden at the end.
inline void sinkInto(qm::Scope& scope, const qm::DisplayPtr& piece, qm::Point to) {
    scope.tween(piece, 0.2)
        .moveTo(to.x, to.y)
        .scaleTo(0.2f)
        .fadeTo(0)
        .ease(qm::Ease::Linear)
        .onComplete([piece] { piece->setVisible(false); });
}

/// A touch counts as one swipe once the finger is more than `threshold` points from its start along one
/// axis; the directions are tested in the door's order, so a diagonal counts as the first that holds.
class SwipeDetector {
public:
    enum class Direction { Left, Right, Down, Up };

    explicit SwipeDetector(std::vector<Direction> order = {Direction::Left, Direction::Right, Direction::Down,
                                                           Direction::Up},
                           float threshold = 70)
        : _order(std::move(order)), _threshold(threshold) {}

    /// Feed every touch of the area; returns a direction at most once a touch.
    std::optional<Direction> handle(const qm::TouchEvent& e, const qm::DisplayObject& space);

private:
    std::vector<Direction> _order;
    float _threshold;
    bool _draggingStarted = false;
    int _finger = -1;
    qm::Point _start;
};

/// A drag along one axis without zoom: free, clamped to a range, or one way only up to an end.
class AxisDrag {
public:
    enum class Axis { X, Y };
    /// The piece may move only towards `end` (`+1`: growing, `-1`: shrinking) and stops there.
    struct OneWay {
        float direction;
        float end;
    };

    AxisDrag(Axis axis, std::optional<std::pair<float, float>> range = std::nullopt)
        : _axis(axis), _range(range) {}
    AxisDrag(Axis axis, OneWay way) : _axis(axis), _oneWay(way) {}

    /// Feed the piece's touches; `space` is the piece's parent (the door, as a rule). True when a one-way
    /// piece reaches its end on this move.
    bool handle(const qm::TouchEvent& e, qm::DisplayObject& piece, const qm::DisplayObject& space);

private:
    Axis _axis;
    std::optional<std::pair<float, float>> _range;
    std::optional<OneWay> _oneWay;
    float _grab = 0;
};

/// Drags a piece enlarged under the finger and drops it: the door's drop test decides whether it lands
/// on its target or shrinks back where it lies. One grab offset a door, shared by its pieces.
class ZoomDrag {
public:
    struct Options {
        float zoom = 1.2f;
        double zoomTime = 0.1;
        /// Whether the piece, let go here, hits its target; the door then runs `onHit`.
        std::function<bool(const qm::DisplayPtr& piece)> hits;
        std::function<void(const qm::DisplayPtr& piece)> onHit;
        /// A missed piece tweens back to where it started instead of shrinking where it lies.
        bool missReturnsToStart = false;
        /// A miss of the door's own (sending the piece home, say) instead of either.
        std::function<void(const qm::DisplayPtr& piece)> onMiss;
        /// How fast a missed piece shrinks back.
        double zoomOutTime = 0.15;
        /// The drop test runs on every move too: a hit lands the piece while the finger is still down.
        bool snapWhileMoving = false;
    };

    ZoomDrag(ALevel& door, Options options) : _door(door), _options(std::move(options)) {}

    /// Feed the touches of one piece.
    void handle(const qm::TouchEvent& e, const qm::DisplayPtr& piece);

private:
    ALevel& _door;
    Options _options;
    qm::Point _grab;
    std::optional<qm::Point> _startOfDrag;
    const qm::DisplayObject* _landed = nullptr; // snapped during this touch
};

/// Each tap hops an object on to the next of its fixed points: x over 0.8 s eased out, y over 0.8 s with
/// a small overshoot. The object takes no tap while it flies.
class WaypointHops {
public:
    WaypointHops(qm::Scope& scope, std::vector<std::vector<qm::Point>> points)
        : _scope(scope), _points(std::move(points)), _hops(_points.size(), 0),
          _flying(_points.size(), false) {}

    /// A tap on object i; returns false when it cannot hop (flying, or at its last point).
    bool hop(std::size_t i, const qm::DisplayPtr& object, std::function<void()> landed = nullptr);
    int hops(std::size_t i) const { return _hops.at(i); }
    /// Where object i goes on its next hop (its last point once it is there).
    qm::Point nextPoint(std::size_t i) const {
        const auto& points = _points.at(i);
        return points.at(std::min(static_cast<std::size_t>(_hops.at(i)), points.size() - 1));
    }
    bool done(std::size_t i) const { return _hops.at(i) >= static_cast<int>(_points.at(i).size()); }
    bool allDone() const;
    /// Sets object i at its last point at once (the skip's solved look).
    void finish(std::size_t i, const qm::DisplayPtr& object);

private:
    qm::Scope& _scope;
    std::vector<std::vector<qm::Point>> _points;
    std::vector<int> _hops;
    std::vector<bool> _flying;
};
