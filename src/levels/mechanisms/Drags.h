#pragma once

#include "engine/Display.h"
#include "engine/Scope.h"
#include "levels/ALevel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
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
        : _axis(axis), _range(std::move(range)) {}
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
        /// How the grabbed point is kept as the piece grows, per axis of size w and scale s: `Pivot` takes
        /// (w - (pivot / 2 + w) / |s|) / 2 off the finger's place, `Size` takes (w - w / s) / 2.
        enum class Follow { Pivot, Size } follow = Follow::Pivot;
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

/// Pieces dragged one at a time into openings, and judged once all are in: the round of the doors that
/// want things put in, in order. A piece let go over an opening plays "bookHit", takes no more touches
/// and goes in as the door shows it; with the last one in, a right round is the door's to finish, and a
/// wrong one plays "fail" and sends every piece back to its start, to be dragged again. Once `finish`
/// has run (the round won, or a skip) no piece takes a touch or comes back.
class PutInOrder {
public:
    /// What went into each opening, in the order it went in.
    using Round = std::vector<std::vector<qm::DisplayPtr>>;

    struct Options {
        /// How many openings there are.
        std::size_t openings = 1;
        /// The index of the opening a piece let go here goes into, or nullopt for a miss.
        std::function<std::optional<std::size_t>(const qm::DisplayPtr& piece)> openingUnder;
        /// Shows a piece going into opening `k`, and calls `in` once it counts as in.
        std::function<void(const qm::DisplayPtr& piece, std::size_t k, const std::function<void()>& in)>
            takeIn;
        /// Whether a full round is right, given the pieces in the order that `start` had them.
        std::function<bool(const Round& round, const std::vector<qm::DisplayPtr>& pieces)> isRight;
        /// Finishes the door after a right round.
        std::function<void()> onRight;
        /// How long the pieces take to fly back after a wrong round.
        double returnSeconds = 0.3;
    };

    PutInOrder(ALevel& door, Options options);

    /// Lets the pieces be dragged, each coming back to its start after a wrong round.
    void start(std::vector<qm::DisplayPtr> pieces, std::vector<qm::Point> starts);
    /// No piece takes a touch any more, and every piece is gone from the room wherever it was: lying,
    /// in a hand, going in or flying back.
    void finish();

private:
    void listen();
    void drop(const qm::DisplayPtr& piece);
    void counted();

    ALevel& _door;
    Options _options;
    std::vector<qm::DisplayPtr> _pieces;
    std::vector<qm::Point> _starts;
    Round _round;
    std::size_t _in = 0;
    bool _finished = false;
    ZoomDrag _drag;
};

/// Each tap hops an object on to the next of its fixed points: x over 0.8 s eased out, y over 0.8 s with
/// a small overshoot. The object takes no tap while it flies.
class WaypointHops {
public:
    WaypointHops(qm::Scope& scope, std::vector<std::vector<qm::Point>> points)
        : _scope(scope), _points(std::move(points)), _hops(_points.size(), 0),
          _flying(_points.size(), false) {}

    /// A tap on object i; returns false when it cannot hop (flying, or at its last point).
    bool hop(std::size_t i, const qm::DisplayPtr& object, const std::function<void()>& landed = nullptr);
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
