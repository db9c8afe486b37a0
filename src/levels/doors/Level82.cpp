#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Motion.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace qm;

/// A theatre's stage door behind a painted drop. Bulbs run up both sides of the stage in brass strips;
/// a tap lights one or puts it out. The drop's picture of the stage hangs upside down with every side
/// bulb lit: the stage powers on when the sixth bulb is lit with the phone held upside down, and the
/// drop fades away. The bulbs across the top, under the batten, stay dark.
class Level82 final : public DoorShell {
public:
    Level82() : DoorShell(82) {}

    void initialize() override {
        buildDoorShell({.left = {105, 106}, .rightX = 162, .arrowY = 160});
        for (std::size_t i = 0; i < _btns.size(); ++i) {
            auto btn = make<Image>(Assets::texture("btnOn82"));
            btn->setPosition(LAMPS[i].x, LAMPS[i].y);
            btn->setAlpha(0);
            if (takesTaps(i)) {
                btn->setTouchHandler([this, i](const TouchEvent& e) {
                    if (e.began()) {
                        onBtnTouched(i);
                    }
                });
            }
            addChild(btn);
            _btns[i] = btn;
        }
        _middle = make<Image>(Assets::texture("middle82"));
        _middle->setPosition(70.8f, 66.7f);
        addChild(_middle);
        _accelerometer =
            scope().onAccelerometer([this](const Acceleration& a) { accelerometerUpdateHandler(a); });
        ALevel::initialize();
    }

private:
    static constexpr float UPSIDE_DOWN = -0.8f;
    // In arch order: up the left side from the bottom, across the top, down the right side.
    static constexpr std::array<Point, 9> LAMPS{{{32.75f, 208.25f},
                                                 {32.75f, 147.75f},
                                                 {32.75f, 86.5f},
                                                 {90.75f, 28.5f},
                                                 {144, 28.5f},
                                                 {194.25f, 28.5f},
                                                 {251.25f, 88},
                                                 {251.25f, 149.25f},
                                                 {251.25f, 209.65f}}};

    static bool takesTaps(std::size_t i) { return i < 3 || i > 5; }

    void accelerometerUpdateHandler(const Acceleration& a) { _accelY = a.y; }

    // Only a tap that lights a bulb can power the stage, and only while the phone is upside down.
    void onBtnTouched(std::size_t i) {
        playSound("btnClick");
        const auto& btn = _btns[i];
        if (btn->alpha() == 1) {
            btn->setAlpha(0);
            _activatedBtns.erase(std::find(_activatedBtns.begin(), _activatedBtns.end(), i));
            return;
        }
        btn->setAlpha(1);
        _activatedBtns.push_back(i);
        if (isUpsideDown(_accelY, UPSIDE_DOWN) && _activatedBtns.size() == 6) {
            openDoorsAfter(300ms);
        }
    }

    // The drop fades away; the bulbs keep the states they have and take no more taps.
    void cuickComplete() override {
        if (_stopped) {
            return;
        }
        _stopped = true;
        for (const auto& btn : _btns) {
            btn->clearTouchHandler();
        }
        {
            auto middle = _middle;
            scope().tween(_middle, 0.3).fadeTo(0).ease(Ease::Linear).onComplete([middle] {
                middle->setVisible(false);
            });
        }
    }

    std::array<std::shared_ptr<Image>, 9> _btns;
    std::vector<std::size_t> _activatedBtns;
    std::shared_ptr<Image> _middle;
    int _accelerometer = 0;
    float _accelY = 0;
    bool _stopped = false;
};

QM_REGISTER_DOOR(82, Level82)
