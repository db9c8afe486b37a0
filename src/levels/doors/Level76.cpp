#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace qm;

/// A cathedral's crypt. Twelve iron arrow slats run in grooves across the leaves, two columns of six, the
/// right column the mirror of the left; each slides sideways within its groove. The carved boss over
/// the tomb shows where they must stand; when every slat is there at the end of a drag, the slats fade
/// and the door opens.
class Level76 final : public DoorShell {
public:
    Level76() : DoorShell(76) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .opaque = true});
        for (std::size_t i = 0; i < _items.size(); ++i) {
            bool left = i < ROWS.size();
            auto slat = make<Image>(Assets::texture("item76"));
            if (!left) {
                slat->setScaleX(-1); // drawn to the left of its x, which is its right edge
            }
            slat->setPosition(left ? LEFT_START : RIGHT_START, ROWS[i % ROWS.size()]);
            slat->setTouchHandler([this, i](const TouchEvent& e) { onItemTouched(e, i); });
            addChild(slat);
            _items[i] = slat;
            _drags.emplace_back(AxisDrag::Axis::X,
                                left ? std::pair{LEFT_START, LEFT_END} : std::pair{RIGHT_END, RIGHT_START});
        }
        ALevel::initialize();
    }

private:
    static constexpr std::array<float, 6> ROWS{112, 138, 163, 188, 213, 238};
    static constexpr float LEFT_START = 105, LEFT_END = 141, RIGHT_START = 218, RIGHT_END = 183;
    // Left column top to bottom, then the right column.
    static constexpr std::array<float, 12> TARGETS{105, 123, 140, 140, 123, 105,
                                                   218, 200, 183, 183, 200, 218};
    static constexpr float TOLERANCE = 5;

    void onItemTouched(const TouchEvent& e, std::size_t i) {
        _drags[i].handle(e, *_items[i], *this);
        if (e.ended() && allInPlace()) {
            playSound("sharpTick", 400);
            cuickComplete();
            openDoorsAfter(300ms);
        }
    }

    bool allInPlace() const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (std::abs(_items[i]->x() - TARGETS[i]) >= TOLERANCE) {
                return false;
            }
        }
        return true;
    }

    // The slats fade where they stand and take no more drags.
    void cuickComplete() override {
        for (const auto& slat : _items) {
            slat->clearTouchHandler();
            scope().tween(slat, 0.3).fadeTo(0).ease(Ease::Linear);
        }
    }

    std::array<std::shared_ptr<Image>, 12> _items;
    // Each slat keeps its own grab, so that two fingers can each drag one.
    std::vector<AxisDrag> _drags;
};

QM_REGISTER_DOOR(76, Level76)
