#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"

using namespace qm;

/// A reading room: a magnifying glass lies under the rug, whose corner curls up. Held over the faint
/// mark right of the doorway, the glass snaps there and shows the mark as a large X.
class Level16 final : public DoorShell {
public:
    Level16() : DoorShell(16) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _cross = make<Image>(Assets::texture("cross16"));
        _cross->setPosition(238, 208);
        _cross->setAlpha(0);
        _cross->setTouchable(false);
        addChild(_cross);
        _magnifier = make<Image>(Assets::texture("magnifier16"));
        _magnifier->setPosition(67 + 40, 306 + 15);
        _magnifier->setTouchHandler([this](const TouchEvent& e) { onMagnifierTouched(e); });
        addChild(_magnifier);
        _rug = make<Image>(Assets::texture("rug16"));
        _rug->setPosition(30, 260);
        _rug->setTouchHandler([this](const TouchEvent& e) { onRugTouched(e); });
        addChild(_rug);
        ALevel::initialize();
    }

private:
    static constexpr Point TARGET{211, 203};
    static constexpr float TOLERANCE = 10;

    void onRugTouched(const TouchEvent& e) {
        if (!e.began()) {
            return;
        }
        _rug->clearTouchHandler();
        scope().tween(_rug, 0.4).to(Prop::Y, 210).to(Prop::ScaleY, 0.75f).repeat(1, true).onComplete([this] {
            if (!_stopped) {
                _rug->setTouchHandler([this](const TouchEvent& t) { onRugTouched(t); });
            }
        });
    }

    void onMagnifierTouched(const TouchEvent& e) {
        Point p = e.location(*this);
        if (e.began()) {
            zoomInItem(_magnifier, 1.2f, 0.1);
            _draggingXDif = p.x - _magnifier->x();
            _draggingYDif = p.y - _magnifier->y();
        } else if (e.moved()) {
            float w = _magnifier->width(), h = _magnifier->height();
            float x = p.x - _draggingXDif - (w - w / _magnifier->scaleX()) / 2;
            float y = p.y - _draggingYDif - (h - h / _magnifier->scaleY()) / 2;
            _magnifier->setPosition(x, y);
            if (std::abs(x - TARGET.x) <= TOLERANCE && std::abs(y - TARGET.y) <= TOLERANCE) {
                scope().tween(_magnifier, 0.3).moveTo(TARGET.x, TARGET.y).scaleTo(1);
                scope().tween(_cross, 0.3).to(Prop::Alpha, 1);
                _magnifier->clearTouchHandler();
                _snapped = true;
                openDoorsAfter(300ms);
            }
        } else if (e.ended()) {
            zoomOutItem(_magnifier);
        }
    }

    void cuickComplete() override {
        _stopped = true;
        _rug->clearTouchHandler();
        if (!_magnifier->hasTouchHandler()) {
            return;
        }
        _magnifier->clearTouchHandler();
        // A skip in the middle of a drag lets the glass go where it is.
        if (!_snapped && (_magnifier->scaleX() != 1 || _magnifier->scaleY() != 1)) {
            zoomOutItem(_magnifier);
        }
    }

    std::shared_ptr<Image> _cross, _magnifier, _rug;
    float _draggingXDif = 0, _draggingYDif = 0;
    bool _snapped = false;
    bool _stopped = false;
};

QM_REGISTER_DOOR(16, Level16)
