#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace qm;

/// A playroom whose doorway is blocked by a toy road board: ten white toy cars stand on its two lanes,
/// five a lane, and a signpost slides along the groove between them as the phone is tilted. The two
/// cars on the paint shop's stand below take the colours of the column the signpost stands at, the
/// upper one for the upper lane. A tap paints a car the next colour; with every car in its column's
/// colours the board is cleared away.
class Level84 final : public DoorShell {
public:
    Level84() : DoorShell(84) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .arrowY = 160, .opaque = true});
        _road = make<Image>(Assets::texture("road84"));
        _road->setPosition(0, 91);
        addChild(_road);
        _stop = make<Image>(Assets::texture("stop84"));
        _stop->setPosition(0, 141);
        addChild(_stop);
        _sol1 = make<Image>(Assets::texture("white84"));
        _sol1->setScaleX(-HINT_SCALE);
        _sol1->setScaleY(HINT_SCALE);
        // Mirrored, it hangs to the left of its x: its shown width puts its left edge at 135, over the
        // lower one.
        _sol1->setPosition(135 + _sol1->width(), 270);
        addChild(_sol1);
        _sol2 = make<Image>(Assets::texture("white84"));
        _sol2->setScale(HINT_SCALE);
        _sol2->setPosition(135, 322);
        addChild(_sol2);
        showPair(0);
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto car = make<Image>(Assets::texture("white84"));
            float left = 9 + 63 * static_cast<float>(i % 5);
            if (i < 5) {
                car->setPosition(left, 105);
            } else {
                car->setScaleX(-1);
                car->setPosition(left + car->width(), 211);
            }
            car->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(i);
                }
            });
            addChild(car);
            _items[i] = car;
        }
        _accelerometer.listen(scope());
        ALevel::initialize();
    }

    void update(double seconds) override {
        ALevel::update(seconds);
        if (_finished) {
            return;
        }
        float x = std::clamp(_stop->x() - GAIN * _accelerometer.accelX(), 0.0f, 320 - _stop->width());
        _stop->setX(x);
        // Halves round up: x 31.5 already stands at the second column.
        int column = static_cast<int>(std::floor(x / 63 + 0.5f));
        if (column != _lastIndex) {
            _lastIndex = column;
            showPair(column);
        }
    }

private:
    static constexpr float GAIN = 3, HINT_SCALE = 1.27f;
    static constexpr int UNPAINTED = 6;
    static constexpr std::array<std::uint32_t, 5> COLORS{0xFFF200, 0xF7941D, 0xED145B, 0x00BFF3, 0x8DC63F};
    // Each column's colours: the upper lane's, then the lower lane's.
    static constexpr std::array<std::array<int, 2>, 5> SOLUTION{{{3, 0}, {2, 1}, {0, 2}, {4, 3}, {1, 4}}};

    // A marker narrower than the gap to the last column could stand past it; it keeps the last pair.
    void showPair(int column) {
        const auto& pair = SOLUTION[static_cast<std::size_t>(std::clamp(column, 0, 4))];
        _sol1->setColor(COLORS[static_cast<std::size_t>(pair[0])]);
        _sol2->setColor(COLORS[static_cast<std::size_t>(pair[1])]);
    }

    void onItemTouched(std::size_t i) {
        playSound("btnClick");
        int& c = _clicks[i];
        c = c + 1 > 4 ? 0 : c + 1;
        _items[i]->setColor(COLORS[static_cast<std::size_t>(c)]);
        if (solved()) {
            openDoorsAfter(300ms);
        }
    }

    bool solved() const {
        for (std::size_t i = 0; i < _clicks.size(); ++i) {
            if (_clicks[i] != SOLUTION[i % 5][i / 5]) {
                return false;
            }
        }
        return true;
    }

    // The signpost stops and the whole road scene fades away, whatever the cars' colours.
    void cuickComplete() override {
        if (_finished) {
            return;
        }
        _finished = true;
        for (const auto& car : _items) {
            car->clearTouchHandler();
        }
        _accelerometer.stop();
        std::vector<std::shared_ptr<Image>> all(_items.begin(), _items.end());
        all.insert(all.end(), {_road, _stop, _sol1, _sol2});
        for (const auto& o : all) {
            scope().tween(o, 0.3).fadeTo(0).ease(Ease::Linear);
        }
    }

    std::shared_ptr<Image> _road, _stop, _sol1, _sol2;
    std::array<std::shared_ptr<Image>, 10> _items;
    std::array<int, 10> _clicks{UNPAINTED, UNPAINTED, UNPAINTED, UNPAINTED, UNPAINTED,
                                UNPAINTED, UNPAINTED, UNPAINTED, UNPAINTED, UNPAINTED};
    TiltListener _accelerometer;
    int _lastIndex = 0;
    bool _finished = false;
};

QM_REGISTER_DOOR(84, Level84)
