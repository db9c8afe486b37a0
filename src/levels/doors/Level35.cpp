#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"

#include <array>
#include <string>

using namespace qm;

/// A picnic left behind in the wood, with a sack standing by the gate: every piece of litter goes into the
/// sack.
class Level35 final : public DoorShell {
public:
    Level35() : DoorShell(35) {}

    void initialize() override {
        buildDoorShell({.left = {105, 106}, .rightLeaf = ShellLayout::RightLeaf::Overlapping});
        _hammer = make<Image>(Assets::texture("bag35"));
        _hammer->setPosition(211, 257);
        _hammer->setTouchHandler([this](const TouchEvent& e) {
            if (e.began()) {
                pickUpItem(*this, _hammer);
            }
        });
        addChild(_hammer);
        for (std::size_t i = 0; i < LITTER.size(); ++i) {
            auto glass = make<Image>(Assets::texture("item" + std::to_string(i + 1) + "_35"));
            glass->setPosition(LITTER[i].x, LITTER[i].y);
            glass->setTouchHandler([this, i](const TouchEvent& e) { onGlassTouched(e, i); });
            addChild(glass);
            _glasses[i] = glass;
        }
        ALevel::initialize();
    }

private:
    static constexpr std::array<Point, 8> LITTER{
        {{36, 95}, {16, 182}, {17, 257}, {63, 267}, {188, 287}, {138, 248}, {256, 190}, {278, 98}}};

    void onGlassTouched(const TouchEvent& e, std::size_t i) {
        if (_cleared.touch(*this, e, _hammer, _glasses[i])) {
            openDoorsAfter(300ms, false);
        }
    }

    // What is left lies where it is, and the sack stays wherever it is.
    void cuickComplete() override { ClearWithItem::stop(_hammer, _glasses); }

    std::shared_ptr<Image> _hammer;                 // the sack
    std::array<std::shared_ptr<Image>, 8> _glasses; // the litter
    ClearWithItem _cleared{8, "jingleBellsShort"};
};

QM_REGISTER_DOOR(35, Level35)
