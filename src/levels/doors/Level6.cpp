#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>

using namespace qm;

/// A conservatory with two potted plants on rolling stands. A cable runs down beside the door and
/// behind the left plant, where it ends in a button; roll the plant aside and press it.
class Level6 final : public DoorShell {
public:
    Level6() : DoorShell(6) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _btn = addHotspot({58, 185}, {33, 32}, [this](const TouchEvent& e) { onBtnTouched(e); });
        _flower1 = make<Image>(Assets::texture("flower6"));
        _flower1->setPosition(0, 162);
        _flower2 = make<Image>(Assets::texture("flower6"));
        _flower2->setScaleX(-1);
        _flower2->setPosition(220 + _flower2->width(), 162);
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& plant = i == 0 ? _flower1 : _flower2;
            plant->setTouchHandler([this, i](const TouchEvent& e) { onFlowerTouched(e, i); });
            addChild(plant);
        }
        ALevel::initialize();
    }

private:
    void onFlowerTouched(const TouchEvent& e, std::size_t which) {
        const auto& plant = which == 0 ? _flower1 : _flower2;
        if (e.began()) {
            setChildIndex(plant, numChildren() - 2); // carried above the heads-up display
        }
        // Each plant keeps its own grab, so two fingers can roll both at once.
        _drags[which].handle(e, *plant, *this);
    }

    void onBtnTouched(const TouchEvent& e) {
        if (e.began()) {
            playSound("btnClick");
            openDoorsAfter(200ms);
        }
    }

    void cuickComplete() override { _btn->clearTouchHandler(); }

    std::shared_ptr<Quad> _btn;
    std::shared_ptr<Image> _flower1, _flower2;
    std::array<AxisDrag, 2> _drags{AxisDrag{AxisDrag::Axis::X}, AxisDrag{AxisDrag::Axis::X}};
};

QM_REGISTER_DOOR(6, Level6)
