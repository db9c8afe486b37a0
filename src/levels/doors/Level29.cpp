#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"
#include "levels/mechanisms/Pacing.h"

using namespace qm;

/// A laboratory door with a hand-print scanner beside it, too smeared to read, and a cloth on the floor.
/// Ten wipes with the cloth clear the glass and bring the print out; a hand held on it for three seconds
/// opens the door.
class Level29 final : public DoorShell {
public:
    Level29() : DoorShell(29) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _cloth = make<Image>(Assets::texture("cloth29"));
        _cloth->setPosition(105, 289);
        _cloth->setTouchHandler([this](const TouchEvent& e) { onClothTouched(e); });
        addChild(_cloth);
        // The grime over the glass thins with each wipe, so the glass stays clean once the print fades.
        _grime = make<Image>(Assets::texture("grime29"));
        _grime->setPosition(240, 145);
        addChild(_grime);
        _hand = make<Image>(Assets::texture("hand29"));
        _hand->setPosition(255, 163);
        _hand->setAlpha(0.2f);
        addChild(_hand);
        // The ready lamp in the housing's foot turns from red to green once the glass is clean.
        _lamp = make<Image>(Assets::texture("lamp29"));
        _lamp->setPosition(256, 209);
        _lamp->setAlpha(0);
        _lamp->setTouchable(false);
        addChild(_lamp);
        // Wipes are read from touches anywhere in the door, the heads-up display's too.
        setTouchHandler([this](const TouchEvent& e) { onscreenTouched(e); });
        _wiping = true;
        ALevel::initialize();
    }

    void update(double seconds) override {
        if (_touchingHand) {
            ++_step;
            _hand->setAlpha(1 - static_cast<float>(_step) / HOLD_FRAMES);
            if (_step == HOLD_FRAMES) {
                _hand->clearTouchHandler();
                _touchingHand = false;
                openDoors();
            }
        }
        ALevel::update(seconds);
    }

private:
    static constexpr int WIPES = 10, HOLD_FRAMES = 180;

    void onClothTouched(const TouchEvent& e) {
        if (e.began()) {
            pickUpItem(*this, _cloth);
        }
    }

    void onscreenTouched(const TouchEvent& e) {
        Point p = e.location(*this);
        if (e.began()) {
            // Only a touch that begins with the cloth in hand can wipe.
            _wipes.began(p, useSelectedItem(*this, _cloth));
        } else if (e.moved()) {
            if (!_wipes.moved(p)) {
                return;
            }
            playSound("weaponSwipe");
            _hand->setAlpha(0.2f + 0.8f * static_cast<float>(_wipes.strokes()) / WIPES);
            _grime->setAlpha(1 - static_cast<float>(_wipes.strokes()) / WIPES);
            if (_wipes.strokes() == WIPES) {
                _lamp->setAlpha(1);
                stopWiping();
                _hand->setTouchHandler([this](const TouchEvent& t) { onHandTouched(t); });
            }
        } else if (e.ended()) {
            _wipes.ended();
        }
    }

    void stopWiping() {
        if (_wiping) {
            clearTouchHandler();
            _wiping = false;
        }
    }

    void onHandTouched(const TouchEvent& e) {
        if (e.began()) {
            // Every press starts the count again, a second finger's too.
            _step = 0;
            _touchingHand = true;
        } else if (e.ended()) {
            _touchingHand = false;
            _hand->setAlpha(1);
        }
    }

    // The cloth, the grime and the print stay as they are; the lamp shows green.
    void cuickComplete() override {
        _lamp->setAlpha(1);
        _cloth->clearTouchHandler();
        _hand->clearTouchHandler();
        stopWiping();
        _touchingHand = false;
    }

    std::shared_ptr<Image> _cloth, _grime, _hand, _lamp;
    StrokeCounter _wipes{80, Rect{240, 145, 45, 65}};
    bool _wiping = false;       // the door's own handler reads wipes
    bool _touchingHand = false; // a finger holds the print
    int _step = 0;              // frames of the current hold
};

QM_REGISTER_DOOR(29, Level29)
