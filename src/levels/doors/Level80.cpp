#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Motion.h"

#include <array>
#include <memory>
#include <vector>

using namespace qm;

/// A gallery's print room. A painting hangs on the right wall; a shake of the phone knocks it off to the
/// right and it swings back, showing for a moment a pattern of lit squares painted on the wall behind
/// it. Thirty-six glass squares lie over the leaves, all dark; a tap lights one or puts it out. Exactly
/// the squares of the hidden pattern lit open the door.
class Level80 final : public DoorShell {
public:
    Level80() : DoorShell(80) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .opaque = true});
        _painting = make<Image>(Assets::texture("painting80"));
        _painting->setPosition(PAINTING_X, 127);
        _painting->setTouchable(false);
        addChild(_painting);
        for (std::size_t n = 0; n < _items.size(); ++n) {
            auto cell = make<Image>(Assets::texture("item80"));
            cell->setPosition(90 + 23.5f * static_cast<float>(n % 6), 96 + 27.0f * static_cast<float>(n / 6));
            cell->setAlpha(0);
            cell->setTouchHandler([this, n](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(n);
                }
            });
            addChild(cell);
            _items[n] = cell;
        }
        listenForShakes();
        ALevel::initialize();
    }

private:
    static constexpr float PAINTING_X = 234, PAINTING_AWAY = 325;

    void listenForShakes() {
        _shake.listen(scope(), [this] { accelerometerUpdateHandler(); });
    }

    // The painting slides off slowly, then faster, and comes back the same way; the phone may be shaken
    // again once it hangs in place.
    void accelerometerUpdateHandler() {
        playSound("bookHit");
        scope().tween(_painting, 1.2).to(Prop::X, PAINTING_AWAY).ease(Ease::CubicIn).repeat(1, true);
        _rearm = scope().after(2400ms, [this] {
            _rearm = 0;
            listenForShakes();
        });
    }

    void onItemTouched(std::size_t n) {
        playSound("btnClick");
        _items[n]->setAlpha(_items[n]->alpha() == 0 ? 1 : 0);
        _lit.flip(n);
        if (_lit.solved()) {
            cuickComplete();
            openDoorsAfter(300ms);
        }
    }

    // Every square fades, lit or dark; the painting finishes a swing under way and shakes no more.
    void cuickComplete() override {
        _shake.stop();
        scope().cancel(_rearm);
        _rearm = 0;
        for (const auto& cell : _items) {
            cell->clearTouchHandler();
            scope().tween(cell, 0.3).fadeTo(0).ease(Ease::Linear);
        }
    }

    std::shared_ptr<Image> _painting;
    std::array<std::shared_ptr<Image>, 36> _items;
    ShakeListener _shake{1};
    TimerId _rearm = 0;
    TogglePattern _lit{std::vector<bool>(36, false),
                       {
                           1, 0, 0, 0, 0, 0, //
                           0, 1, 1, 1, 1, 0, //
                           0, 1, 1, 0, 1, 0, //
                           0, 1, 0, 1, 1, 0, //
                           0, 1, 1, 1, 1, 0, //
                           0, 0, 0, 0, 0, 1, //
                       }};
};

QM_REGISTER_DOOR(80, Level80)
