/*
 * Lays six transparent images over the door leaves and turns each one opaque when it is touched
 * with the painting selected. The alpha values themselves are the record of progress: every
 * finished fade checks all six, and the doors open when none is below 1.
 */
#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"

#include <array>

using namespace qm;

/// An artist's studio: six empty unicorn outlines on the leaves wait for the paint of the picture
/// leaning by the wall. Take the picture, select it, and paint each outline in.
class Level12 final : public DoorShell {
public:
    Level12() : DoorShell(12) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _painting = make<Image>(Assets::texture("painting12"));
        _painting->setPosition(19, 212);
        _painting->setTouchHandler([this](const TouchEvent& e) { onPaintingTouched(e); });
        addChild(_painting);
        for (std::size_t i = 0; i < _unicorns.size(); ++i) {
            auto& unicorn = _unicorns[i];
            unicorn = make<Image>(Assets::texture("unicorn12"));
            unicorn->setAlpha(0);
            unicorn->setTouchHandler([this, i](const TouchEvent& e) { onUnicornTouched(e, i); });
            // The first three ride on one leaf and the rest on the other, so the order of UNICORNS
            // must keep x = 117 in entries 0 to 2 and x = 173.5 in 3 to 5.
            rideOnLeaf(unicorn, i < 3, UNICORNS[i]);
        }
        ALevel::initialize();
    }

private:
    static constexpr std::array<Point, 6> UNICORNS{
        {{117, 111}, {117, 166}, {117, 218}, {173.5f, 111}, {173.5f, 166}, {173.5f, 218}}};

    void onPaintingTouched(const TouchEvent& e) {
        if (e.began()) {
            pickUpItem(*this, _painting);
        }
    }

    void onUnicornTouched(const TouchEvent& e, std::size_t i) {
        if (!e.began() || !useSelectedItem(*this, _painting)) {
            return;
        }
        playSound("paint", 4200);
        scope().tween(_unicorns[i], 0.35).to(Prop::Alpha, 1).ease(Ease::Linear).onComplete([this] {
            checkSolution();
        });
    }

    void checkSolution() {
        for (const auto& unicorn : _unicorns) {
            // Several fades may overlap. If one ends while another is at 0.6, this returns, and
            // the later one's completion does the check that opens the doors.
            if (unicorn->alpha() < 1) {
                return;
            }
        }
        openDoors();
    }

    void playOpening() override {
        for (const auto& unicorn : _unicorns) {
            unicorn->clearTouchHandler();
        }
        slideDoorsOpen();
    }

    std::shared_ptr<Image> _painting;
    std::array<std::shared_ptr<Image>, 6> _unicorns;
};

QM_REGISTER_DOOR(12, Level12)
