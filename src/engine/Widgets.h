#pragma once

#include "engine/Display.h"
#include "engine/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qm {

/// A picture button: the down texture shows while a finger holds it; lifting the finger over it
/// triggers it. A disabled button takes touches and does nothing.
class Button : public Container {
public:
    Button(TexturePtr up, TexturePtr down);

    void setTextures(TexturePtr up, TexturePtr down);
    /// A label drawn over the picture, in the given box of the button's own coordinates.
    void setLabel(const std::string& text, const std::string& font, float size, std::uint32_t color,
                  Rect box);
    TextField* label() const { return _label.get(); }
    void setEnabled(bool enabled);
    bool enabled() const { return _enabled; }
    void onTriggered(std::function<void()> handler) { _triggered = std::move(handler); }
    void clearTriggered() { _triggered = nullptr; }

    DisplayObject* hitTest(Point local) override;

private:
    void handleTouch(const TouchEvent& e);
    void showDown(bool down);

    std::shared_ptr<Image> _image;
    std::shared_ptr<TextField> _label;
    TexturePtr _up, _down;
    bool _enabled = true;
    bool _isDown = false;
    std::function<void()> _triggered;
};

/// A vertically scrolling list with drag, inertia and a soft stop at both ends.
class ScrollContainer : public Container, public Animated {
public:
    ScrollContainer(float w, float h);

    Container& content() { return *_content; }
    const std::shared_ptr<Container>& contentPtr() const { return _content; }
    /// True from the moment a drag moves the list until it comes to rest.
    bool isScrolling() const { return _scrolling; }
    float scrollY() const { return _scrollY; }
    void setScrollY(float y);
    float maxScrollY() const;

    void advanceTime(double seconds) override;
    Rect localBounds() const override { return {0, 0, _w, _h}; }
    DisplayObject* hitTest(Point local) override;

private:
    void handleTouch(const TouchEvent& e);

    float _w, _h;
    std::shared_ptr<Container> _content;
    std::optional<int> _finger;
    float _grabY = 0;
    float _grabScroll = 0;
    float _scrollY = 0;
    float _velocity = 0; // points a second
    double _lastMoveTime = 0;
    double _clock = 0;
    bool _dragging = false;
    bool _scrolling = false;
};

} // namespace qm
