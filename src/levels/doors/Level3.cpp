#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"

#include <cmath>

using namespace qm;

/// A marble hall whose lion knocker has lost its ring: the ring hangs on a nail at the wall's right edge.
/// Carried onto the lion's mouth it snaps in, and a knock opens the door.
class Level3 final : public DoorShell {
public:
    Level3() : DoorShell(3) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .rightLeaf = ShellLayout::RightLeaf::Overlapping});
        _lion = make<Image>(Assets::texture("lion3"));
        _lion->setPosition(135, 185);
        addChild(_lion);
        _ring = make<Image>(Assets::texture("ring3"));
        _ring->setPivot(_ring->width() / 2, _ring->height() / 2);
        _ring->setPosition(299 + _ring->width() / 2, 82 + _ring->height() / 2);
        _ring->setTouchHandler([this](const TouchEvent& e) { onRingTouched(e); });
        addChild(_ring);
        ALevel::initialize();
    }

private:
    static constexpr Point KNOCKER{161, 234}; // the ring's centre when it hangs from the lion
    static constexpr float SNAP = 10;         // closer than this on both axes snaps it there
    static constexpr float ZOOM = 1.3f;

    void onRingTouched(const TouchEvent& e) {
        Point p = e.location(*this);
        if (e.began()) {
            // Enlarged about its centre like any carried item; only the scale is tweened, so that the
            // finger moves the ring from the first frame on.
            scope().killTweensOf(_ring);
            setChildIndex(_ring, numChildren() - 2);
            scope().tween(_ring, 0.15).scaleTo(ZOOM).ease(Ease::Linear);
            _draggingXDif = p.x - _ring->x();
            _draggingYDif = p.y - _ring->y();
        } else if (e.moved()) {
            _ring->setPosition(p.x - _draggingXDif, p.y - _draggingYDif);
            if (std::fabs(_ring->x() - KNOCKER.x) < SNAP && std::fabs(_ring->y() - KNOCKER.y) < SNAP) {
                playSound("itemUsed");
                _ring->setPosition(KNOCKER.x, KNOCKER.y);
                // It stays enlarged on the knocker: that is the knocker's size.
                auto knock = [this](const TouchEvent& t) { onLionTouched(t); };
                _ring->setTouchHandler(knock);
                _lion->setTouchHandler(knock);
            }
        } else if (e.ended()) {
            zoomOutItem(_ring);
        }
    }

    void onLionTouched(const TouchEvent& e) {
        if (!e.began()) {
            return;
        }
        playSound("knock", 0);
        _ring->clearTouchHandler();
        _lion->clearTouchHandler();
        openDoorsAfter(300ms);
    }

    void playOpening() override {
        _ring->clearTouchHandler();
        _lion->clearTouchHandler();
        slideDoorsOpen();
        // The knocker is fixed to the left leaf: while it fades it goes out with that leaf rather than
        // hang in the opening. A ring still loose stays where it lies.
        const bool ringOnKnocker = _ring->x() == KNOCKER.x && _ring->y() == KNOCKER.y;
        for (const auto& knocker : {_ring, _lion}) {
            scope().tween(knocker, 0.3).fadeTo(0).ease(Ease::Linear);
            if (knocker == _lion || ringOnKnocker) {
                scope()
                    .tween(knocker, LEAF_SLIDE_SECONDS)
                    .to(Prop::X, knocker->x() - _leftDoor->width())
                    .ease(Ease::Linear);
            }
        }
    }

    std::shared_ptr<Image> _lion, _ring;
    float _draggingXDif = 0, _draggingYDif = 0;
};

QM_REGISTER_DOOR(3, Level3)
