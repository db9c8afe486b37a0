/*
 * A push button and a vertically scrolling, clipped list, each driven by a touch handler it
 * installs on itself. The button follows the finger and fires on release inside its image. The
 * list follows one finger in handleTouch, and advanceTime then carries on the motion with friction
 * and a spring at the ends. Both halves share the scroll position, the velocity and a clock that
 * only advanceTime moves, so it must be called regularly, also during a drag.
 */
#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {
constexpr float DRAG_THRESHOLD = 8;     // points before a touch becomes a scroll
constexpr float FRICTION = 4.0f;        // inertia decays by e^-FRICTION a second
constexpr float EDGE_STIFFNESS = 12.0f; // how quickly an overscroll springs back
} // namespace

Button::Button(TexturePtr up, TexturePtr down) : _up(std::move(up)), _down(std::move(down)) {
    _image = make<Image>(_up);
    addChild(_image);
    setTouchHandler([this](const TouchEvent& e) { handleTouch(e); });
}

void Button::setTextures(TexturePtr up, TexturePtr down) {
    _up = std::move(up);
    _down = std::move(down);
    _image->setTexture(_isDown && _down ? _down : _up);
}

void Button::setLabel(const std::string& text, const std::string& font, float size, std::uint32_t color,
                      Rect box) {
    if (!_label) {
        _label = make<TextField>(box.width, box.height, text, font, size, color);
        _label->setTouchable(false);
        addChild(_label);
    }
    _label->setText(text);
    _label->setColor(color);
    _label->setSize(box.width, box.height);
    _label->setPosition(box.x, box.y);
}

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        // handleTouch ignores touches while disabled, so a pressed button has to be let up here.
        showDown(false);
    }
}

// Answers with the button itself and never a child, which the target test in handleTouch relies
// on. Only the image's area counts, not a label reaching beyond it.
DisplayObject* Button::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    return _image->bounds().contains(local) ? this : nullptr;
}

void Button::showDown(bool down) {
    _isDown = down;
    _image->setTexture(down && _down ? _down : _up);
}

void Button::handleTouch(const TouchEvent& e) {
    if (!_enabled || e.target != this) {
        return;
    }
    Rect area = _image->bounds();
    Point p = e.location(*this);
    bool inside = area.contains(p);
    if (e.began()) {
        showDown(true);
    } else if (e.moved()) {
        showDown(inside);
    } else if (e.ended()) {
        // Must be worked out before showDown(false) clears _isDown. Sliding off and back on
        // presses the button again, so that release still fires.
        bool fire = _isDown && inside;
        showDown(false);
        if (fire && _triggered) {
            auto handler = _triggered; // may replace or remove itself
            handler();
        }
    }
}

ScrollContainer::ScrollContainer(float w, float h) : _w(w), _h(h), _content(make<Container>()) {
    addChild(_content);
    setClipRect(Rect{0, 0, w, h});
    setTouchHandler([this](const TouchEvent& e) { handleTouch(e); });
}

// Measured afresh at each call, so it follows changing content. Content 500 high in a box of 300
// gives 200; content that fits gives 0.
float ScrollContainer::maxScrollY() const {
    Rect b = _content->localBounds();
    float contentHeight = (b.bottom()) * _content->scaleY();
    return std::max(0.0f, contentHeight - _h);
}

// Does not clamp, because dragging and springing back both pass through positions beyond the ends.
void ScrollContainer::setScrollY(float y) {
    _scrollY = y;
    _content->setY(-y);
}

DisplayObject* ScrollContainer::hitTest(Point local) {
    if (!visible() || !touchable() || !Rect{0, 0, _w, _h}.contains(local)) {
        return nullptr;
    }
    DisplayObject* hit = Container::hitTest(local);
    // Gaps between children answer as the list itself, so it can be dragged there too.
    return hit ? hit : this;
}

void ScrollContainer::handleTouch(const TouchEvent& e) {
    Point p = e.touch.global;
    if (e.began() && !_finger) {
        _finger = e.touch.id;
        _grabY = p.y;
        _grabScroll = _scrollY;
        _dragging = true;
        _velocity = 0;
        _lastMoveTime = _clock;
        return; // a finger that stops a moving list leaves it scrolling until released
    }
    // The first finger keeps the list until it is lifted; others are ignored.
    if (!_finger || *_finger != e.touch.id) {
        return;
    }
    float unit = transformTo(nullptr).d; // screen points per own point, vertically
    float dy = (p.y - _grabY) / (unit == 0 ? 1.0f : unit);
    if (e.moved()) {
        if (!_scrolling && std::fabs(dy) > DRAG_THRESHOLD) {
            _scrolling = true;
        }
        if (_scrolling) {
            float target = _grabScroll - dy;
            float maxY = maxScrollY();
            // Past an end the list follows at half the pace: a target of -40 becomes -20.
            if (target < 0) {
                target *= 0.5f;
            } else if (target > maxY) {
                target = maxY + (target - maxY) * 0.5f;
            }
            // Two moves between clock steps have no time between them; the minimum avoids dividing
            // by zero.
            double dt = std::max(1e-3, _clock - _lastMoveTime);
            float step = target - _scrollY;
            _velocity = 0.6f * _velocity + 0.4f * static_cast<float>(step / dt);
            _lastMoveTime = _clock;
            setScrollY(target);
        }
    } else if (e.ended()) {
        _finger.reset();
        _dragging = false;
        // A finger that rested for over 0.1 seconds before lifting leaves no momentum.
        if (_clock - _lastMoveTime > 0.1) {
            _velocity = 0;
        }
    }
}

void ScrollContainer::advanceTime(double seconds) {
    _clock += seconds;
    if (_dragging || !_scrolling) {
        return;
    }
    auto dt = static_cast<float>(seconds);
    float maxY = maxScrollY();
    float y = _scrollY + _velocity * dt;
    _velocity *= std::exp(-FRICTION * dt);
    if (y < 0 || y > maxY) {
        float edge = y < 0 ? 0 : maxY;
        _velocity *= 0.5f;
        y = edge + (y - edge) * std::exp(-EDGE_STIFFNESS * dt);
        // The spring alone only nears the edge; this snap puts the list exactly on it, so that the
        // stop test below can succeed.
        if (std::fabs(y - edge) < 0.5f) {
            y = edge;
        }
    }
    setScrollY(y);
    if (std::fabs(_velocity) < 5 && y >= 0 && y <= maxY) {
        _velocity = 0;
        _scrolling = false;
    }
}

} // namespace qm
