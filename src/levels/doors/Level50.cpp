#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>
#include <cmath>

using namespace qm;

/// A castle door with a pointer disc on its leaves and four keyholes in the walls beside it, each plate
/// cut in the shape of one key's bow. A key stays in its hole only while the pointer points at that hole.
class Level50 final : public DoorShell {
public:
    Level50() : DoorShell(50) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _circle = make<Image>(Assets::texture("circle50"));
        centreOn(_circle, {101, 118});
        _circle->setTouchHandler([this](const TouchEvent& e) { onCircleTouched(e); });
        addChild(_circle);
        for (std::size_t i = 0; i < KEYS.size(); ++i) {
            auto key = make<Image>(Assets::texture(KEYS[i].texture));
            centreOn(key, KEYS[i].start);
            key->setTouchHandler([this, i](const TouchEvent& e) { onKeyTouched(e, i); });
            addChild(key);
            _keys[i] = key;
        }
        ALevel::initialize();
    }

private:
    struct Key {
        const char* texture = nullptr;
        Point start; // top-left corner
        Point hole;  // where its centre goes
        int direction = 0;
    };
    static constexpr std::array<Key, 4> KEYS{{
        {"key1_50", {99, 274}, {45, 120}, -45},
        {"key2_50", {238, 278}, {46, 208}, 225},
        {"key3_50", {35, 275}, {282, 208}, 135},
        {"key4_50", {174, 275}, {284, 119}, 45},
    }};

    static constexpr double TURN_TIME = 0.2;

    // A key set in its lock lies turned a quarter, its bow towards the door.
    static float turned(const Key& k) { return k.hole.x < 160 ? 90.0f : -90.0f; }

    static void centreOn(const std::shared_ptr<Image>& image, Point corner) {
        image->setPivot(image->width() / 2, image->height() / 2);
        image->setPosition(corner.x + image->width() / 2, corner.y + image->height() / 2);
    }

    void onCircleTouched(const TouchEvent& e) {
        if (!e.began()) {
            return;
        }
        _circleRotation += 45;
        if (_circleRotation >= 270) {
            _circleRotation -= 360;
        }
        // Always on clockwise, even when a tap comes while the last turn is under way.
        scope()
            .tween(_circle, 0.3)
            .to(Prop::Rotation,
                StepDial::forwardFrom(_circle->rotation(), static_cast<float>(_circleRotation)))
            .ease(Ease::Linear);
    }

    void onKeyTouched(const TouchEvent& e, std::size_t i) { _drag.handle(e, _keys[i]); }

    // Several fingers may hold keys at once: each drop is judged for its own key.
    const Key& keyOf(const DisplayPtr& key) const {
        std::size_t i = 0;
        while (i + 1 < _keys.size() && _keys[i] != key) {
            ++i;
        }
        return KEYS[i];
    }

    bool fitsItsHole(const DisplayPtr& key) const {
        const Key& k = keyOf(key);
        // The pointer's direction is the one it turns to, even while the disc still turns.
        return _circleRotation == k.direction && std::fabs(key->x() - k.hole.x) < 10 &&
               std::fabs(key->y() - k.hole.y) < 10;
    }

    void onKeyPlaced(const DisplayPtr& key) {
        const Key& k = keyOf(key);
        playSound("mailbox");
        key->clearTouchHandler();
        scope().tween(key, 0.1).moveTo(k.hole.x, k.hole.y).scaleTo(1).ease(Ease::Linear);
        // Seated, it turns a quarter in its lock, so a key that went in never looks like one left lying
        // on the plate.
        scope().tween(key, TURN_TIME).delay(0.1).to(Prop::Rotation, turned(k)).ease(Ease::QuadOut);
        if (++_step == 4) {
            _circle->clearTouchHandler();
            scope().tween(_circle, 0.3).fadeTo(0).ease(Ease::Linear);
            openDoorsAfter(200ms, false);
        }
    }

    void cuickComplete() override {
        _circle->clearTouchHandler();
        _circle->setVisible(false);
        for (std::size_t i = 0; i < KEYS.size(); ++i) {
            const auto& key = _keys[i];
            key->clearTouchHandler();
            // A zoom or landing still running would carry the key off its hole again.
            scope().killTweensOf(key);
            key->setScale(1);
            key->setRotation(turned(KEYS[i]));
            key->setPosition(KEYS[i].hole.x, KEYS[i].hole.y);
        }
    }

    std::shared_ptr<Image> _circle;
    std::array<std::shared_ptr<Image>, 4> _keys;
    int _circleRotation = 0;
    int _step = 0;
    ZoomDrag _drag{*this,
                   {.zoom = 1.2f,
                    .zoomTime = 0.1,
                    .hits = [this](const DisplayPtr& key) { return fitsItsHole(key); },
                    .onHit = [this](const DisplayPtr& key) { onKeyPlaced(key); },
                    // A key that does not go in shrinks back where it is let go.
                    .zoomOutTime = 0.1}};
};

QM_REGISTER_DOOR(50, Level50)
