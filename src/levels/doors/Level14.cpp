/*
 * Moves two balls by tilt, each along one axis, and keeps a charge that grows while both lie on
 * the spot and drains otherwise. The work is done in update(), once per call, until the level is
 * marked finished; a full charge opens the doors. The ghost drifts on its own timer and has no
 * part in the solution.
 */
#include "Assets.h"
#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Motion.h"
#include "levels/mechanisms/Pacing.h"

#include <algorithm>
#include <cmath>

using namespace qm;

/// A haunted crypt: two white balls lie in grooves, one across the top right, one up the middle.
/// Tilting the phone rolls them; held together on the golden sun over the doorway, they charge it,
/// and the crypt's guardians fade away.
class Level14 final : public DoorShell {
public:
    Level14() : DoorShell(14) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _spot = place("spot14", {138, 52});
        _gargoyle = place("gargoyle14", {112, 186});
        _ball1 = place("ball14", {267, 65});
        _ball2 = place("ball14", {147, 295});
        _ghost = place("ghost14", {13, 28});
        moveGhost();
        _accelerometer.listen(scope());
        ALevel::initialize();
    }

    void update(double seconds) override {
        ALevel::update(seconds);
        if (_finished) {
            return;
        }
        // The step is per update and does not use the elapsed seconds. An accelX of 2 takes the
        // first ball from x = 267 to 261, and the clamp stops it at the edges.
        _ball1->setX(std::clamp(_ball1->x() - 3 * _accelerometer.accelX(), 0.0f, 320 - _ball1->width()));
        _ball2->setY(std::clamp(_ball2->y() + 3 * _accelerometer.accelY(), 0.0f, 368 - _ball2->height()));
        if (inside(*_ball1) && inside(*_ball2)) {
            // The flag lets the sound loop start once on entering the spot; without it startNow()
            // would be called on every update.
            if (!_vibrating) {
                _vibrating = true;
                _vibrate.startNow();
            }
            ++_channeling;
        } else {
            _vibrating = false;
            _vibrate.stop();
            // Draining is twice as fast as charging, and stops at 0: from 100, ten updates off the
            // spot leave 80, so 100 more are needed to reach 180.
            _channeling = std::max(0, _channeling - 2);
        }
        if (_channeling == 180) {
            openDoorsAfter(300ms);
        }
    }

private:
    std::shared_ptr<Image> place(const std::string& texture, Point at) {
        auto image = make<Image>(Assets::texture(texture));
        image->setPosition(at.x, at.y);
        image->setTouchable(false);
        addChild(image);
        return image;
    }

    /// Wholly on the spot, edges included.
    bool inside(const DisplayObject& ball) const {
        // The ball's own size is taken off the far edges: were the spot 60 wide and the ball 30, x
        // could run from 138 to 168.
        return ball.x() >= _spot->x() && ball.y() >= _spot->y() &&
               ball.x() <= _spot->x() + _spot->width() - ball.width() &&
               ball.y() <= _spot->y() + _spot->height() - ball.height();
    }

    void moveGhost() {
        Engine& engine = Engine::current();
        float x = std::floor(static_cast<float>(engine.randomReal()) * (320 - _ghost->width()));
        float y = std::floor(static_cast<float>(engine.randomReal()) * (365 - _ghost->height()));
        scope().tween(_ghost, 2).moveTo(x, y).ease(Ease::QuadInOut);
        // The 2.2 s interval outlasts the 2 s glide, so each move ends before the next begins.
        _ghostLoop.start();
    }

    void cuickComplete() override {
        // A second call must not start the fade again.
        if (_finished) {
            return;
        }
        _finished = true;
        _vibrating = false;
        _vibrate.stop();
        _accelerometer.stop();
        scope()
            .tween(std::vector<DisplayPtr>{_ball1, _ball2, _gargoyle, _ghost}, 0.35)
            .fadeTo(0)
            .ease(Ease::Linear);
    }

    std::shared_ptr<Image> _spot, _gargoyle, _ball1, _ball2, _ghost;
    TiltListener _accelerometer;
    int _channeling = 0;
    bool _vibrating = false;
    bool _finished = false;
    TimeoutLoop _vibrate{scope(), 500ms, [this] { playSound("iceSpell"); }};
    TimeoutLoop _ghostLoop{scope(), 2200ms, [this] { moveGhost(); }};
};

QM_REGISTER_DOOR(14, Level14)
