#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Motion.h"

#include <array>

using namespace qm;

/// A mine gallery where the bats hang upside down. Turned over, the phone shows chalk on the two slates:
/// carts of gold along a line, whose nuggets, counted in its order, are the code for the iron keypad on
/// the leaves. Only the last four keys count, held any way up.
class Level56 final : public DoorShell {
public:
    Level56() : DoorShell(56) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (std::size_t digit = 0; digit < KEYS.size(); ++digit) {
            _btns[digit] = addHotspot(KEYS[digit], {29, 29}, [this, digit](const TouchEvent& e) {
                if (e.began()) {
                    onBtnTouched(static_cast<int>(digit));
                }
            });
        }
        _accelerometer.listen(scope(), [this](const Acceleration& a) { accelerometerUpdateHandler(a); });
        _item1 = make<Image>(Assets::texture("item1_56"));
        _item1->setPosition(18, 72);
        _item1->setVisible(false);
        addChild(_item1);
        _item2 = make<Image>(Assets::texture("item2_56"));
        _item2->setPosition(246, 72);
        _item2->setVisible(false);
        addChild(_item2);
        ALevel::initialize();
    }

private:
    static constexpr float UPSIDE_DOWN = -0.9f;
    // Key 0 sits under the middle column; 1 to 9 run row by row from the top left.
    static constexpr std::array<Point, 10> KEYS{{{148, 225},
                                                 {110, 108},
                                                 {148, 108},
                                                 {183, 108},
                                                 {110, 147},
                                                 {148, 147},
                                                 {183, 147},
                                                 {110, 189},
                                                 {148, 189},
                                                 {183, 189}}};

    // The chalk shows only while the phone is held upside down, from reading to reading.
    void accelerometerUpdateHandler(const Acceleration& a) {
        bool shown = isUpsideDown(a.y, UPSIDE_DOWN);
        _item1->setVisible(shown);
        _item2->setVisible(shown);
    }

    void onBtnTouched(int digit) { pressCodeKey(_clicks, digit); }

    // The keys go deaf and the chalk stays, whichever way the phone is held.
    void cuickComplete() override {
        silenceHotspots(_btns);
        _accelerometer.stop();
        _item1->setVisible(true);
        _item2->setVisible(true);
    }

    std::array<std::shared_ptr<Quad>, 10> _btns;
    TapSequenceWindow<int> _clicks{{1, 4, 1, 1}};
    std::shared_ptr<Image> _item1, _item2;
    TiltListener _accelerometer;
};

QM_REGISTER_DOOR(56, Level56)
