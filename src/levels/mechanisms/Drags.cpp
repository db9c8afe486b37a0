/*
 * Turns touches into the movement of pieces: swipes, drags along an axis, drags that enlarge the
 * held piece, timed hops through fixed points, and a puzzle whose pieces are judged together once
 * all are in. The detectors and drags are fed events by a caller and keep only the state of the
 * current touch. PutInOrder builds on ZoomDrag: a hit leads to drop, the takeIn callback reports
 * back to counted, and a wrong round sends the pieces home and listens again. Tweens and handlers
 * hold a bare `this`, so WaypointHops and PutInOrder must outlive them and stay at one address.
 */
#include "levels/mechanisms/Drags.h"

#include "engine/Engine.h"
#include "levels/mechanisms/Checkers.h"

#include <algorithm>

using namespace qm;

// Gives at most one direction a touch, measured from where the latest finger landed. When two
// hold, the first in _order wins: with a threshold of 30, a move of (31, -40) is both Right and
// Up.
std::optional<SwipeDetector::Direction> SwipeDetector::handle(const TouchEvent& e,
                                                              const DisplayObject& space) {
    Point p = e.location(space);
    if (e.began()) {
        _draggingStarted = true;
        _finger = e.touch.id;
        _start = p;
        return std::nullopt;
    }
    if (!e.moved() || !_draggingStarted || e.touch.id != _finger) {
        return std::nullopt;
    }
    float dx = p.x - _start.x, dy = p.y - _start.y;
    for (Direction d : _order) {
        bool holds = (d == Direction::Left && dx < -_threshold) ||
                     (d == Direction::Right && dx > _threshold) ||
                     (d == Direction::Down && dy > _threshold) || (d == Direction::Up && dy < -_threshold);
        if (holds) {
            _draggingStarted = false;
            return d;
        }
    }
    return std::nullopt;
}

// The return value is true only on the move that brings a one-way piece onto its end. `space`
// needs the scale and axes of the piece's parent; a shifted origin cancels out through _grab.
bool AxisDrag::handle(const TouchEvent& e, DisplayObject& piece, const DisplayObject& space) {
    Point p = e.location(space);
    float finger = _axis == Axis::X ? p.x : p.y;
    float now = _axis == Axis::X ? piece.x() : piece.y();
    if (e.began()) {
        // Keeps the piece from jumping to the finger: grabbed at 150 while standing at 100, it
        // goes to 130 when the finger reaches 180.
        _grab = finger - now;
        return false;
    }
    if (!e.moved()) {
        return false;
    }
    float v = finger - _grab;
    if (_range) {
        v = std::clamp(v, _range->first, _range->second);
    }
    if (_oneWay) {
        // Never back against its way, and no further than its end.
        v = _oneWay->direction > 0 ? std::min(std::max(v, now), _oneWay->end)
                                   : std::max(std::min(v, now), _oneWay->end);
    }
    _axis == Axis::X ? piece.setX(v) : piece.setY(v);
    // Exact comparison works because min and max return one of their arguments unchanged.
    return _oneWay && v == _oneWay->end && now != _oneWay->end;
}

void ZoomDrag::handle(const TouchEvent& e, const DisplayPtr& piece) {
    const DisplayObject& space = piece->parent() ? *piece->parent() : *piece;
    Point p = e.location(space);
    if (e.began()) {
        _landed = nullptr;
        _startOfDrag = Point{piece->x(), piece->y()};
        _door.zoomInItem(piece, _options.zoom, _options.zoomTime);
        _grab = {p.x - piece->x(), p.y - piece->y()};
    } else if (_landed == piece.get()) {
        // The end of the touch is swallowed here too, so onHit does not run a second time on
        // release.
        return; // it snapped to its target while the finger moved
    } else if (e.moved()) {
        // The finger takes the position over from the zoom at once; the zoom goes on growing it.
        Engine::current().tweens().release(piece.get(), Prop::X);
        Engine::current().tweens().release(piece.get(), Prop::Y);
        // Allow for the zoom as the piece grows about its centre.
        auto correction = [follow = _options.follow](float size, float pivot, float scale) {
            if (follow == Options::Follow::Size) {
                // A size of 120 at scale 1.2 gives (120 - 100) / 2 = 10, and at scale 1 nothing.
                // The other formula agrees when the pivot is 0 and the scale positive.
                return (size - size / scale) / 2;
            }
            return (size - (pivot / 2 + size) / std::fabs(scale)) / 2;
        };
        piece->setX(p.x - _grab.x - correction(piece->width(), piece->pivotX(), piece->scaleX()));
        piece->setY(p.y - _grab.y - correction(piece->height(), piece->pivotY(), piece->scaleY()));
        if (_options.snapWhileMoving && _options.hits && _options.hits(piece)) {
            _landed = piece.get();
            if (_options.onHit) {
                _options.onHit(piece);
            }
        }
    } else if (e.ended()) {
        // Without a `hits` test each release is a miss. An onMiss of the caller's replaces both
        // built-in reactions, so the return and the scale are then its business.
        if (_options.hits && _options.hits(piece)) {
            if (_options.onHit) {
                _options.onHit(piece);
            }
        } else if (_options.onMiss) {
            _options.onMiss(piece);
        } else if (_options.missReturnsToStart && _startOfDrag) {
            _door.scope().tween(piece, 0.3).moveTo(_startOfDrag->x, _startOfDrag->y).scaleTo(1);
        } else {
            _door.zoomOutItem(piece, _options.zoomOutTime);
        }
    }
}

bool WaypointHops::hop(std::size_t i, const DisplayPtr& object, const std::function<void()>& landed) {
    if (_flying.at(i) || done(i)) {
        return false;
    }
    Point target = _points[i][static_cast<std::size_t>(_hops[i])];
    // Counted at take-off, so the next hop aims at the following point; _flying holds that hop
    // back until this one has landed.
    ++_hops[i];
    _flying[i] = true;
    // Two tweens of equal length let x run evenly while y overshoots and settles; only this one
    // reports the landing.
    _scope.tween(object, 0.8).to(Prop::X, target.x).onComplete([this, i, landed] {
        _flying[i] = false;
        if (landed) {
            landed();
        }
    });
    _scope.tween(object, 0.8).to(Prop::Y, target.y).ease(Ease::BackOut);
    return true;
}

bool WaypointHops::allDone() const {
    for (std::size_t i = 0; i < _points.size(); ++i) {
        if (!done(i)) {
            return false;
        }
    }
    return true;
}

void WaypointHops::finish(std::size_t i, const DisplayPtr& object) {
    // Running tweens go first, or they would pull the object off its last point again. With no
    // points it stays where it is.
    _scope.killTweensOf(object);
    if (!_points.at(i).empty()) {
        object->setPosition(_points[i].back().x, _points[i].back().y);
    }
    _hops[i] = static_cast<int>(_points[i].size());
    _flying[i] = false;
}

// _round and the callbacks read _options, since the parameter has been moved from; the class
// therefore has to declare _options before _round.
PutInOrder::PutInOrder(ALevel& door, Options options)
    : _door(door), _options(std::move(options)), _round(_options.openings),
      _drag(door,
            {.zoom = 1.2f,
             .zoomTime = 0.1,
             .hits = [this](const DisplayPtr& piece) { return _options.openingUnder(piece).has_value(); },
             .onHit = [this](const DisplayPtr& piece) { drop(piece); },
             .zoomOutTime = 0.1}) {}

// Start i belongs to piece i, so `starts` needs at least as many entries as `pieces`.
void PutInOrder::start(std::vector<DisplayPtr> pieces, std::vector<Point> starts) {
    _pieces = std::move(pieces);
    _starts = std::move(starts);
    listen();
}

void PutInOrder::listen() {
    for (const auto& piece : _pieces) {
        piece->setTouchHandler([this, piece](const TouchEvent& e) {
            if (!_finished) {
                _drag.handle(e, piece);
            }
        });
    }
}

void PutInOrder::drop(const DisplayPtr& piece) {
    // Reached only after `hits` found an opening, so the optional holds a value as long as
    // openingUnder gives the same answer twice.
    std::size_t k = *_options.openingUnder(piece);
    _door.playSound("bookHit");
    piece->clearTouchHandler();
    _round[k].push_back(piece);
    // takeIn has to run its callback exactly once a piece, because the round is judged by the
    // number of those calls.
    _options.takeIn(piece, k, [this] { counted(); });
}

void PutInOrder::counted() {
    // With three pieces the first two calls return here and the third judges the round.
    if (_finished || ++_in < _pieces.size()) {
        return;
    }
    if (_options.isRight(_round, _pieces)) {
        _options.onRight();
        return;
    }
    _door.playSound("fail", 350);
    _in = 0;
    for (auto& opening : _round) {
        opening.clear();
    }
    // The pieces listen again only when the last is back, so none can be grabbed on its way; a
    // finish meanwhile keeps them silent.
    returnAllAndRestart(_door.scope(), _pieces, _starts, _options.returnSeconds, [this] {
        if (!_finished) {
            listen();
        }
    });
}

void PutInOrder::finish() {
    // Set first, so that a late takeIn callback or return no longer judges or rearms anything.
    _finished = true;
    for (const auto& piece : _pieces) {
        piece->clearTouchHandler();
        _door.scope().killTweensOf(piece);
        piece->setVisible(false);
    }
}
