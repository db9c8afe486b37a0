/*
 * Shows one mosquito at random spots on a timer and counts the hits made on it with the selected
 * swatter; the third hit opens the doors. Each showing first clears what the last one left
 * running, so the sprite's fade, the buzz and its timer start afresh. A hit cuts the showing
 * short, and opening the doors stops the timer.
 */
#include "Assets.h"
#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"
#include "levels/mechanisms/Pacing.h"

using namespace qm;

/// A screened porch on the marsh. A mosquito keeps turning up, buzzing, and fading away; the swatter
/// lies on the floor, and the board beside the door wants three of them swatted.
class Level10 final : public DoorShell {
public:
    Level10() : DoorShell(10) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _mosquito = make<Image>(Assets::texture("mosquito10"));
        _mosquito->setPosition(-200, -200);
        _mosquito->setTouchHandler([this](const TouchEvent& e) { onMosquitoTouched(e); });
        addChild(_mosquito);
        _zapper = make<Image>(Assets::texture("zapper10"));
        _zapper->setPosition(116, 293);
        _zapper->setTouchHandler([this](const TouchEvent& e) { onZapperTouched(e); });
        addChild(_zapper);
        _showings.start(500ms);
        ALevel::initialize();
    }

    void destroy() override {
        Engine::current().sounds().stop("mosquito"); // its buzz does not follow the player out
        DoorShell::destroy();
    }

private:
    void showMosquito() {
        auto& engine = Engine::current();
        // Taking the sprite's width off 320 keeps its right edge within that range: for a sprite
        // 40 wide, a random 0.5 gives x = 140.
        float x = static_cast<float>(engine.randomReal()) * (320 - _mosquito->width());
        float y = static_cast<float>(engine.randomReal()) * (350 - _mosquito->height());
        scope().killTweensOf(_mosquito);
        _mosquito->setPosition(x, y);
        _mosquito->setAlpha(1);
        _mosquito->setVisible(true);
        engine.sounds().stop("mosquito");
        engine.sounds().setVolume("mosquito", 1);
        playSound("mosquito");
        scope().tween(_mosquito, 1.2).fadeTo(0).ease(Ease::QuartIn);
        scope().cancel(_mosquitoSountIntervalId);
        // The buzz starts to fade at 0.9 s and takes 0.3 s, so it ends at 1.2 s together with the
        // sprite's own fade.
        _mosquitoSountIntervalId = scope().after(900ms, [this] { fadeBuzz(); });
    }

    void fadeBuzz() { Engine::current().sounds().tweenVolume(scope(), "mosquito", 0, 0.3); }

    void onMosquitoTouched(const TouchEvent& e) {
        if (!e.began() || !_mosquito->visible() || !useSelectedItem(*this, _zapper) || isOpened()) {
            return;
        }
        // Left pending, this timer would start a second fade of the buzz after the one begun here.
        scope().cancel(_mosquitoSountIntervalId);
        playSound("smash");
        fadeBuzz();
        scope().killTweensOf(_mosquito);
        // Once hidden, the mosquito fails the visible() test above, so one showing gives at most
        // one hit.
        _mosquito->setVisible(false);
        if (++_step == 3) {
            openDoors();
        }
    }

    void onZapperTouched(const TouchEvent& e) {
        if (e.began()) {
            pickUpItem(*this, _zapper);
        }
    }

    void cuickComplete() override {
        scope().killTweensOf(_mosquito);
        _mosquito->setVisible(false);
    }

    void playOpening() override {
        _showings.stop();
        slideDoorsOpen();
    }

    std::shared_ptr<Image> _mosquito, _zapper;
    TimerId _mosquitoSountIntervalId = 0;
    int _step = 0;
    TimeoutLoop _showings{scope(), 3000ms, [this] { showMosquito(); }};
};

QM_REGISTER_DOOR(10, Level10)
