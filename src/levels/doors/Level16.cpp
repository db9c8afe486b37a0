#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <cmath>

using namespace qm;

/// A reading room: a magnifying glass lies under the rug, which bulges over it until the glass is taken
/// out. Held over the chalked mark right of the doorway, the glass snaps there and shows the mark as a
/// large X.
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
        _flatRug = Assets::texture("rugFlat16");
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
        if (e.began() && _flatRug) {
            _rug->setTexture(std::move(_flatRug)); // nothing lies under the rug any more
        }
        _glassDrag.handle(e, _magnifier);
    }

    /// The glass's corner within 10 points of its place on each axis, tested on every move.
    bool overTheMark(const DisplayPtr& glass) const {
        return std::abs(glass->x() - TARGET.x) <= TOLERANCE && std::abs(glass->y() - TARGET.y) <= TOLERANCE;
    }

    void onGlassOverTheMark() {
        scope().tween(_magnifier, 0.3).moveTo(TARGET.x, TARGET.y).scaleTo(1);
        scope().tween(_cross, 0.3).to(Prop::Alpha, 1);
        _magnifier->clearTouchHandler();
        openDoorsAfter(300ms, false); // the rug can still be lifted
    }

    void cuickComplete() override {
        _stopped = true;
        _rug->clearTouchHandler();
        _magnifier->clearTouchHandler(); // the glass and the mark stay as they are
    }

    std::shared_ptr<Image> _cross, _magnifier, _rug;
    TexturePtr _flatRug; // until the glass is first picked up
    ZoomDrag _glassDrag{*this,
                        {.hits = [this](const DisplayPtr& glass) { return overTheMark(glass); },
                         .onHit = [this](const DisplayPtr&) { onGlassOverTheMark(); },
                         .snapWhileMoving = true}};
    bool _stopped = false;
};

QM_REGISTER_DOOR(16, Level16)
