#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Motion.h"

#include <algorithm>

using namespace qm;

/// A laboratory with three sliding rods across the doorway, moved together by tilting the phone, and a
/// drop tube over the door. A ball from the tray, dropped down the tube, opens the door if it falls past
/// all three rods: the middle one must go off to the left first, then the other two just far enough right.
class Level38 final : public DoorShell {
public:
    Level38() : DoorShell(38) {}

    void initialize() override {
        buildDoorShell({.left = {106, 106}, .rightX = 162});
        _balls = addHotspot({234, 284}, {74, 61}, [this](const TouchEvent& e) { onBallsTouched(e); });
        _dropBar = make<Image>(Assets::texture("dropBar38"));
        _dropBar->setPosition(145, 67);
        addChild(_dropBar);
        _ball = make<Image>(Assets::texture("ball38"));
        _ball->setVisible(false);
        addChild(_ball);
        _bar1 = make<Image>(Assets::texture("bar38"));
        _w = _bar1->width();
        _bar1->setPosition(320 - _w, 120);
        addChild(_bar1);
        // The middle rod comes from the left: the same picture, mirrored left to right.
        _bar2 = make<Image>(Assets::texture("bar38"));
        _bar2->setPivot(_w / 2, _bar2->height() / 2);
        _bar2->setScaleY(-1);
        _bar2->setRotation(180);
        _bar2->setPosition(_w / 2, 171 + _bar2->height() / 2);
        addChild(_bar2);
        _bar3 = make<Image>(Assets::texture("bar38"));
        _bar3->setPosition(320 - _w, 219);
        addChild(_bar3);
        _ballHitArea = addHotspot({145, 67}, {38, 38}, nullptr);
        _accelerometer =
            scope().onAccelerometer([this](const Acceleration& a) { accelerometerUpdateHandler(a); });
        ALevel::initialize();
    }

    void update(double seconds) override {
        ALevel::update(seconds);
        float shift = -GAIN_BARS * _accel.x;
        _bar1->setX(std::clamp(_bar1->x() + shift, 320 - _w, 320.0f));
        _bar2->setX(std::clamp(_bar2->x() + shift, -_w / 2, _w / 2));
        _bar3->setX(std::clamp(_bar3->x() + shift, 320 - _w, 320.0f));
        if (!_ballIsFalling) {
            return;
        }
        float y = std::max(_ball->y() + GAIN_BALL * _accel.y, TOP);
        _ball->setY(y);
        // A rod catches the ball whenever the ball is level with it or below it, not only as it passes.
        bool lost = (y >= 101 && _bar1->x() < 174) || (y >= 151 && _bar2->x() > -77 + _w / 2) ||
                    (y >= 201 && _bar3->x() < 174);
        if (lost) {
            loseBall();
        } else if (y >= 239) {
            openDoorsAfter(300ms);
        }
    }

private:
    static constexpr float GAIN_BARS = 2, GAIN_BALL = 1.5f, TOP = 75;

    void accelerometerUpdateHandler(const Acceleration& a) { _accel.store(a); }

    void onBallsTouched(const TouchEvent& e) {
        if (!e.began()) {
            return;
        }
        playSound("itemTaken");
        _balls->clearTouchHandler();
        _ball->setAlpha(1);
        _ball->setScale(1);
        _ball->setWidth(34);
        _ball->setScaleY(_ball->scaleX());
        _ball->setPosition(_slot1->x() + 8, _slot1->y() + 8);
        _ball->setVisible(true);
        moveToLayer(_ball, numChildren() - 2); // just under the fade cover
        useFromSlot1(_ball, _ballHitArea, "btnClick", [this] { dropBall(); });
    }

    void dropBall() {
        _ball->setWidth(19);
        _ball->setHeight(19);
        _ball->setPosition(154, 75);
        _ballIsFalling = true;
    }

    void loseBall() {
        _ballIsFalling = false;
        scope().tween(_ball, 0.3).to(Prop::Alpha, 0).ease(Ease::Linear).onComplete([this] {
            _balls->setTouchHandler([this](const TouchEvent& t) { onBallsTouched(t); });
        });
    }

    // The rods, the tube and any ball fade away; the fade of the ball takes over that of a lost one, so
    // the tray is not armed again.
    void cuickComplete() override {
        _ballIsFalling = false;
        for (const DisplayPtr& o : std::initializer_list<DisplayPtr>{_balls, _ball, _ballHitArea}) {
            o->clearTouchHandler();
        }
        scope().tween({_bar1, _bar2, _bar3, _dropBar}, 0.35).fadeTo(0).ease(Ease::Linear);
        scope().tween(_ball, 0.35).fadeTo(0).ease(Ease::Linear);
    }

    std::shared_ptr<Quad> _balls, _ballHitArea;
    std::shared_ptr<Image> _dropBar, _ball, _bar1, _bar2, _bar3;
    float _w = 0;
    int _accelerometer = 0;
    // A ball dropped before any reading falls as on a phone held upright.
    TiltReading _accel{0, 1};
    bool _ballIsFalling = false;
};

QM_REGISTER_DOOR(38, Level38)
