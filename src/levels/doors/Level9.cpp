#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Motion.h"

#include <array>
#include <string>

using namespace qm;

/// A vault whose door stands behind a pane of glass in an iron frame. The hammer beside it swings on
/// a loose chain: shake the phone hard enough, four times, and the pane shatters; then the leaves open
/// to a tap. Each of the first three shakes spreads one more web of cracks through the pane.
class Level9 final : public DoorShell {
public:
    Level9() : DoorShell(9) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _glass = make<Image>(Assets::texture("glass9"));
        _glass->setPosition(106, 138);
        addChild(_glass);
        for (std::size_t i = 0; i < _cracks.size(); ++i) {
            _cracks[i] = make<Image>(Assets::texture(std::string("cracks9") + char('a' + i)));
            _cracks[i]->setPosition(106, 138);
            _cracks[i]->setVisible(false);
            addChild(_cracks[i]);
        }
        _brokenGlass = make<Image>(Assets::texture("brokenGlass9"));
        _brokenGlass->setPosition(42, 283);
        _brokenGlass->setVisible(false);
        addChild(_brokenGlass);
        _accelerometer =
            scope().onAccelerometer([this](const Acceleration& a) { accelerometerUpdateHandler(a); });
        ALevel::initialize();
    }

private:
    void accelerometerUpdateHandler(const Acceleration& a) {
        const bool broken = _shake.sample(a);
        for (std::size_t i = 0; i < _cracks.size(); ++i) {
            _cracks[i]->setVisible(!broken && int(i) < _shake.step());
        }
        if (!broken) {
            return;
        }
        playSound("glassBreak");
        cuickComplete();
        for (const auto& cnt : {_leftDoorCnt, _rightDoorCnt}) {
            cnt->setTouchHandler([this](const TouchEvent& e) { onDoorTouched(e); });
        }
    }

    void onDoorTouched(const TouchEvent& e) {
        if (e.began()) {
            openDoors();
        }
    }

    /// The broken look: the pane gone, its shards on the floor, no more readings.
    void cuickComplete() override {
        _glass->setVisible(false);
        for (const auto& crack : _cracks) {
            crack->setVisible(false);
        }
        _brokenGlass->setVisible(true);
        scope().stopAccelerometer(_accelerometer);
    }

    void playOpening() override {
        _leftDoorCnt->clearTouchHandler();
        _rightDoorCnt->clearTouchHandler();
        slideDoorsOpen();
    }

    std::shared_ptr<Image> _glass, _brokenGlass;
    std::array<std::shared_ptr<Image>, 3> _cracks;
    int _accelerometer = 0;
    ShakeDetector _shake{4};
};

QM_REGISTER_DOOR(9, Level9)
