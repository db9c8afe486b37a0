#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>

using namespace qm;

/// A bat cave with four painted stone tiles beside the door: a candle, a bat on a ledge, mushrooms and a
/// spring. A tap turns a tile an eighth of a turn clockwise; the door opens once each hangs as its picture
/// would be in the cave: the flame up, the bat hanging head down, the mushrooms growing up and the water
/// falling.
class Level90 final : public DoorShell {
public:
    Level90() : DoorShell(90) {}

    void initialize() override {
        buildDoorShell({.opaque = true});
        for (std::size_t i = 0; i < _items.size(); ++i) {
            _items[i] = addTurning(TILES[i].texture, TILES[i].at);
            _items[i]->setTouchHandler(onTouchBegan([this, i] { onItemTouched(i); }));
        }
        ALevel::initialize();
    }

private:
    struct Tile {
        const char* texture{};
        Point at;
    };
    // Top left, bottom left, top right, bottom right.
    static constexpr std::array<Tile, 4> TILES{
        {{"item1_90", {16, 87}}, {"item2_90", {16, 178}}, {"item3_90", {243, 87}}, {"item4_90", {243, 178}}}};
    static constexpr double STEP = 45;

    void onItemTouched(std::size_t i) {
        playSound("btnClick");
        int angle = StepDial::angle(_rotationIndices.step(i), STEP);
        const auto& item = _items[i];
        // On from wherever a turn still under way has brought it, never back.
        float target = StepDial::forwardFrom(item->rotation(), static_cast<float>(angle));
        scope().tween(item, 0.35).to(Prop::Rotation, target).ease(Ease::QuadOut);
        if (_rotationIndices.solved()) {
            // The last turn plays out while the door waits; a skip in between settles it at once.
            stopInput();
            openDoorsAfter(300ms, false);
        }
    }

    void stopInput() {
        for (const auto& item : _items) {
            item->clearTouchHandler();
        }
    }

    void cuickComplete() override {
        stopInput();
        for (std::size_t i = 0; i < _items.size(); ++i) {
            scope().killTweensOf(_items[i]);
            _items[i]->setRotation(static_cast<float>(StepDial::angle(_rotationIndices.value(i), STEP)));
        }
    }

    std::array<std::shared_ptr<Image>, 4> _items;
    TapCycle _rotationIndices{{8, 8, 8, 8}, {0, 0, 0, 0}, {0, 4, 0, 6}};
};

QM_REGISTER_DOOR(90, Level90)
