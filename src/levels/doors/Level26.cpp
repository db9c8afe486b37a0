#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>
#include <string>

using namespace qm;

/// A glasshouse with four pots of flowers on the floor and four places beside the door, each a pot's
/// outline on a board under the seed packet of the flower that belongs there. A pot let go over an
/// outline glides onto it; placed pots can be lifted again.
class Level26 final : public DoorShell {
public:
    Level26() : DoorShell(26) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (std::size_t i = 0; i < POTS.size(); ++i) {
            auto pot = make<Image>(Assets::texture(POTS[i].texture));
            pot->setName(POTS[i].name);
            pot->setPosition(POTS[i].start.x, POTS[i].start.y);
            pot->setTouchHandler([this, i](const TouchEvent& e) { onFlowerTouched(e, i); });
            addChild(pot);
            _pots[i] = pot;
        }
        ALevel::initialize();
    }

private:
    struct Pot {
        const char* texture{};
        const char* name{};
        Point start;
    };
    static constexpr std::array<Pot, 4> POTS{{
        {"redFlowers26", "red", {30, 294}},
        {"yellowFlowers26", "yellow", {104, 270}},
        {"blueFlowers26", "blue", {173, 301}},
        {"orangeFlowers26", "orange", {242, 267}},
    }};
    struct Place {
        float left{}, right{}, top{}, bottom{}; // where a dropped pot's corner must lie, bounds included
        Point point;                            // where it then stands
        const char* answer{};
    };
    static constexpr std::array<Place, 4> PLACES{{
        {1, 30, 55, 90, {19, 80}, "yellow"},
        {1, 30, 160, 200, {19, 191}, "orange"},
        {234, 261, 55, 90, {252, 80}, "blue"},
        {234, 261, 160, 200, {252, 191}, "red"},
    }};

    /// The first place under the pot's corner, or none.
    static const Place* placeUnder(const DisplayObject& pot) {
        for (const Place& p : PLACES) {
            if (pot.x() >= p.left && pot.x() <= p.right && pot.y() >= p.top && pot.y() <= p.bottom) {
                return &p;
            }
        }
        return nullptr;
    }

    void onFlowerTouched(const TouchEvent& e, std::size_t i) {
        const auto& pot = _pots[i];
        if (e.began()) {
            // Lifted, it no longer stands on any place.
            for (std::string& held : _flowerSlots) {
                if (held == pot->name()) {
                    held.clear();
                }
            }
        }
        _drag.handle(e, pot);
        if (e.ended() && solved()) {
            stopInput();
            openDoors();
        }
    }

    void onPotLanded(const DisplayPtr& pot) {
        const Place* place = placeUnder(*pot);
        _flowerSlots[static_cast<std::size_t>(place - PLACES.data())] = pot->name();
        scope().tween(pot, 0.3).moveTo(place->point.x, place->point.y).scaleTo(1);
        playSound("itemTaken");
    }

    bool solved() const {
        for (std::size_t p = 0; p < PLACES.size(); ++p) {
            if (_flowerSlots[p] != PLACES[p].answer) {
                return false;
            }
        }
        return true;
    }

    void stopInput() {
        for (const auto& pot : _pots) {
            pot->clearTouchHandler();
        }
    }

    void cuickComplete() override {
        stopInput();
        for (const auto& pot : _pots) {
            // A zoom or glide still running would carry the pot off its place again.
            scope().killTweensOf(pot);
            pot->setScale(1);
            for (const Place& p : PLACES) {
                if (pot->name() == p.answer) {
                    pot->setPosition(p.point.x, p.point.y);
                }
            }
        }
    }

    std::array<std::shared_ptr<Image>, 4> _pots;
    std::array<std::string, 4> _flowerSlots; // the pot standing on each place, or empty
    ZoomDrag _drag{*this,
                   {.zoom = 1.2f,
                    .zoomTime = 0.1,
                    .hits = [](const DisplayPtr& pot) { return placeUnder(*pot) != nullptr; },
                    .onHit = [this](const DisplayPtr& pot) { onPotLanded(pot); }}};
};

QM_REGISTER_DOOR(26, Level26)
