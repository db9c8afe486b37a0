#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"
#include "levels/mechanisms/Motion.h"
#include "levels/mechanisms/Pacing.h"

#include <algorithm>
#include <array>
#include <memory>

using namespace qm;

/// A teahouse left untidy: litter before the door and a broom against the wall. Swept clean, the room
/// wakes: the two paper screens beside the door slide with the phone's tilt and show the fans painted on
/// the wall behind them, and the four fan tiles on the leaves turn a quarter at a tap. Turned like the
/// painted fans, the tiles open the door.
class Level72 final : public DoorShell {
public:
    Level72() : DoorShell(72) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .opaque = true});
        _panel1 = addImage("panel72", {27, 63});
        _panel2 = addImage("panel72", {232, 63});
        _dust = addImage("dust72", {87, 244});
        _dust->setTouchHandler([this](const TouchEvent& e) { onDustTouched(e); });
        _broom = addImage("broom72", {269, 159});
        _broom->setTouchHandler([this](const TouchEvent& e) {
            if (e.began()) {
                pickUpItem(*this, _broom);
            }
        });
        for (std::size_t i = 0; i < _items.size(); ++i) {
            _items[i] = addTurning("item72", TILES[i]);
            _items[i]->setTouchHandler(onTouchBegan([this, i] { onItemTouched(i); }));
        }
        ALevel::initialize();
    }

    void update(double seconds) override {
        ALevel::update(seconds);
        if (!_movePanels) {
            return;
        }
        // Per frame, as the screens were tuned; neither passes onto the leaves.
        float dx = -TILT_GAIN * _accelerometer.accelX();
        _panel1->setX(
            std::clamp(_panel1->x() + dx, -_panel1->width() + 5, _leftDoorCnt->x() - _panel1->width()));
        _panel2->setX(std::clamp(_panel2->x() + dx, _rightDoorCnt->x() + _rightDoor->width(), 315.0f));
    }

private:
    static constexpr float STROKE = 70, TILT_GAIN = 3;
    static constexpr int STROKES = 5;
    // The tiles' unturned top-left corners and the turns the painted fans show.
    static constexpr std::array<Point, 4> TILES{{{106, 120}, {106, 185}, {162, 120}, {162, 185}}};
    static constexpr std::array<float, 4> ANSWER{-90, 90, 0, 180};

    std::shared_ptr<Image> addImage(const char* texture, Point at) {
        auto image = make<Image>(Assets::texture(texture));
        image->setPosition(at.x, at.y);
        addChild(image);
        return image;
    }

    void onDustTouched(const TouchEvent& e) {
        Point p = e.location(*this);
        if (e.began()) {
            _brooming.began(p, useSelectedItem(*this, _broom));
        } else if (e.moved()) {
            if (!_brooming.moved(p)) {
                return;
            }
            playSound("weaponSwipe");
            _dust->setAlpha(1 - 0.2f * static_cast<float>(_brooming.strokes()));
            if (_brooming.strokes() == STROKES) {
                playSound("bookHit");
                _dust->clearTouchHandler();
                _dust->setVisible(false);
                startTilt();
            }
        } else if (e.ended()) {
            _brooming.ended();
        }
    }

    void startTilt() {
        _accelerometer.listen(scope());
        _movePanels = true;
    }

    void onItemTouched(std::size_t i) {
        if (!_movePanels) {
            return;
        }
        playSound("itemUsed");
        _items[i]->setRotation(_items[i]->rotation() + 90);
        for (std::size_t t = 0; t < _items.size(); ++t) {
            if (_items[t]->rotation() != ANSWER[t]) {
                return;
            }
        }
        cuickComplete();
        openDoorsAfter(300ms);
    }

    // The tiles fade, the litter and the broom go and the screens stay where they are.
    void cuickComplete() override {
        scope()
            .tween(std::vector<DisplayPtr>(_items.begin(), _items.end()), 0.3)
            .ease(Ease::Linear)
            .fadeTo(0);
        _dust->clearTouchHandler();
        _dust->setVisible(false);
        _broom->clearTouchHandler();
        if (isItemInSlots(_broom)) {
            removeSlotItem(_broom);
        } else {
            _broom->setVisible(false);
        }
        _accelerometer.stop();
        _movePanels = false;
    }

    std::shared_ptr<Image> _panel1, _panel2, _dust, _broom;
    std::array<std::shared_ptr<Image>, 4> _items;
    StrokeCounter _brooming{STROKE};
    bool _movePanels = false;
    TiltListener _accelerometer;
};

QM_REGISTER_DOOR(72, Level72)
