#pragma once

#include "engine/Display.h"
#include "engine/Scope.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// The last n inputs, compared with a code of length n after each input. A wrong input costs nothing:
/// the next one simply slides the window on. With `anyRotation`, a rotation of the code counts too.
template <typename T> class TapSequenceWindow {
public:
    TapSequenceWindow(std::vector<T> code, bool anyRotation = false)
        : _code(std::move(code)), _anyRotation(anyRotation) {}

    /// Records an input; true when the window now holds the code.
    bool push(const T& input) {
        _clicks.push_back(input);
        if (_clicks.size() > _code.size()) {
            _clicks.pop_front();
        }
        return matches();
    }
    bool matches() const {
        if (_clicks.size() != _code.size()) {
            return false;
        }
        std::size_t n = _code.size();
        for (std::size_t start = 0; start < (_anyRotation ? n : 1); ++start) {
            bool all = true;
            for (std::size_t i = 0; i < n && all; ++i) {
                all = _clicks[i] == _code[(start + i) % n];
            }
            if (all) {
                return true;
            }
        }
        return false;
    }
    void clear() { _clicks.clear(); }
    const std::deque<T>& clicks() const { return _clicks; }

private:
    std::vector<T> _code;
    bool _anyRotation;
    std::deque<T> _clicks;
};

/// One counter an element, each stepped round its own cycle by taps, compared with a target as a whole.
class TapCycle {
public:
    /// `sizes[i]` values for element i, counted from `first`; `start` and `target` give each counter.
    TapCycle(std::vector<int> sizes, std::vector<int> start, std::vector<int> target, int first = 0)
        : _sizes(std::move(sizes)), _steps(std::move(start)), _target(std::move(target)), _first(first) {}

    /// Steps element i on; returns its new value.
    int step(std::size_t i) {
        int& v = _steps.at(i);
        v = v + 1 >= _first + _sizes.at(i) ? _first : v + 1;
        return v;
    }
    int value(std::size_t i) const { return _steps.at(i); }
    void set(std::size_t i, int v) { _steps.at(i) = v; }
    bool solved() const { return _steps == _target; }
    const std::vector<int>& steps() const { return _steps; }

private:
    std::vector<int> _sizes, _steps, _target;
    int _first;
};

/// The dial form of a tap cycle: the drawn angle of counter c is the whole part of c times the step,
/// less a full turn from `limit` on, so that a tween to it runs the short way, forward.
struct StepDial {
    static int angle(int counter, double stepDegrees, int limit = 270) {
        int theta = static_cast<int>(std::trunc(counter * stepDegrees));
        return theta >= limit ? theta - 360 : theta;
    }
    /// Where to tween a dial that now stands at `current` so that it reaches `angle` turning forward
    /// (clockwise), less than a full turn on: a tap in the middle of a turn never sends it back the long way.
    static float forwardFrom(float current, float angle) {
        return angle + 360 * std::ceil((current - angle) / 360);
    }
};

/// Pictures stacked at one place: only the top one listens (also while transparent), and each tap shows
/// the next picture of the cycle. It shows the top picture at first, then 0, 1, 2...
class ImageStack {
public:
    explicit ImageStack(std::vector<std::shared_ptr<qm::Image>> bottomToTop)
        : _images(std::move(bottomToTop)) {
        for (std::size_t i = 0; i < _images.size(); ++i) {
            _images[i]->setAlpha(i + 1 == _images.size() ? 1.0f : 0.0f);
        }
        _index = static_cast<int>(_images.size()) - 1;
    }
    /// Shows the next picture; returns its index.
    int next() {
        _images[static_cast<std::size_t>(_index)]->setAlpha(0);
        _index = _index + 1 < static_cast<int>(_images.size()) ? _index + 1 : 0;
        _images[static_cast<std::size_t>(_index)]->setAlpha(1);
        return _index;
    }
    void show(int index) {
        for (std::size_t i = 0; i < _images.size(); ++i) {
            _images[i]->setAlpha(static_cast<int>(i) == index ? 1.0f : 0.0f);
        }
        _index = index;
    }
    int index() const { return _index; }
    const std::shared_ptr<qm::Image>& top() const { return _images.back(); }

private:
    std::vector<std::shared_ptr<qm::Image>> _images;
    int _index;
};

/// Two-state elements flipped by taps and compared with a fixed pattern.
class TogglePattern {
public:
    TogglePattern(std::vector<bool> start, std::vector<bool> pattern)
        : _states(std::move(start)), _pattern(std::move(pattern)) {}
    /// Flips element i; returns its new state.
    bool flip(std::size_t i) {
        _states.at(i) = !_states.at(i);
        return _states[i];
    }
    bool state(std::size_t i) const { return _states.at(i); }
    bool solved() const { return _states == _pattern; }

private:
    std::vector<bool> _states, _pattern;
};

/// A check control that compares the arrangement with one stage after another.
template <typename Arrangement> class StagedConfirm {
public:
    enum class Result { Advanced, Missed, Solved };
    /// What a miss does: start again from the first stage, or keep the stage reached.
    enum class OnMiss { Restart, Keep };
    explicit StagedConfirm(std::vector<Arrangement> stages, OnMiss onMiss = OnMiss::Restart)
        : _stages(std::move(stages)), _onMiss(onMiss) {}

    /// A press of the check control.
    Result check(const Arrangement& now) {
        if (_step < _stages.size() && now == _stages[_step]) {
            ++_step;
            return _step == _stages.size() ? Result::Solved : Result::Advanced;
        }
        if (_onMiss == OnMiss::Restart) {
            _step = 0;
        }
        return Result::Missed;
    }
    std::size_t step() const { return _step; }

private:
    std::vector<Arrangement> _stages;
    OnMiss _onMiss;
    std::size_t _step = 0;
};

/// Inputs in a fixed order: a right one advances, a wrong one starts again from the first.
template <typename T> class OrderedSteps {
public:
    enum class Result { Right, Wrong, Done };
    explicit OrderedSteps(std::vector<T> order) : _order(std::move(order)) {}

    Result input(const T& value) {
        if (_step < _order.size() && value == _order[_step]) {
            ++_step;
            return _step == _order.size() ? Result::Done : Result::Right;
        }
        _step = 0;
        return Result::Wrong;
    }
    std::size_t step() const { return _step; }
    void reset() { _step = 0; }

private:
    std::vector<T> _order;
    std::size_t _step = 0;
};

/// Where a piece goes back to after a wrong answer.
struct PieceStart {
    qm::DisplayPtr piece;
    qm::Point position;
    float rotation = 0;
};

/// After a wrong full answer: every piece tweens back to its start (position, scale 1, opacity 1, shown,
/// its start rotation) over `seconds`, quadratic out, and `whenBack` runs once the last has arrived.
inline void returnAllAndRestart(qm::Scope& scope, const std::vector<PieceStart>& pieces, double seconds,
                                std::function<void()> whenBack) {
    auto left = std::make_shared<std::size_t>(pieces.size());
    auto done = std::make_shared<std::function<void()>>(std::move(whenBack));
    if (pieces.empty() && *done) {
        (*done)();
    }
    for (const PieceStart& p : pieces) {
        p.piece->setVisible(true);
        scope.tween(p.piece, seconds)
            .moveTo(p.position.x, p.position.y)
            .scaleTo(1)
            .to(qm::Prop::Alpha, 1)
            .to(qm::Prop::Rotation, p.rotation)
            .ease(qm::Ease::QuadOut)
            .onComplete([left, done] {
                if (--*left == 0 && *done) {
                    (*done)();
                }
            });
    }
}

/// The same for pieces that each go back to the start of the same index, at rotation 0.
template <class Pieces, class Starts>
void returnAllAndRestart(qm::Scope& scope, const Pieces& pieces, const Starts& starts, double seconds,
                         std::function<void()> whenBack) {
    std::vector<PieceStart> back;
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        back.push_back({pieces[i], starts[i]});
    }
    returnAllAndRestart(scope, back, seconds, std::move(whenBack));
}
