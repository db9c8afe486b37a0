#pragma once

#include "engine/Display.h"
#include "engine/Scope.h"
#include "levels/ALevel.h"

#include <string>
#include <utility>

/// A tapped loose item goes into the next free slot, with "itemTaken"; it takes no tap of its own after.
inline void pickUpItem(ALevel& door, const qm::DisplayPtr& item) {
    if (door.isItemInSlots(item)) {
        return; // already held, or on its way
    }
    door.playSound("itemTaken");
    item->clearTouchHandler();
    door.addSlotItem(item);
}

/// A target acts only while the wanted item's slot is selected.
inline bool useSelectedItem(const ALevel& door, const qm::DisplayPtr& wanted) {
    return wanted && door.getSelectedSlotItem() == wanted;
}

/// N targets, each cleared by a tap: it loses its handler and fades out; the Nth solves.
class TapToClear {
public:
    explicit TapToClear(int count) : _count(count) {}

    /// Clears `target` (fading over `seconds` with `ease`, and hidden at the end when `hide`); true at the
    /// Nth.
    bool clear(qm::Scope& scope, const qm::DisplayPtr& target, double seconds = 0.3, bool hide = false,
               qm::Ease ease = qm::Ease::Linear) {
        if (!target->hasTouchHandler() || _step >= _count) {
            return false;
        }
        target->clearTouchHandler();
        qm::Tween& fade = scope.tween(target, seconds).ease(ease);
        hide ? fade.fadeTo(0) : fade.to(qm::Prop::Alpha, 0);
        return ++_step == _count;
    }
    int step() const { return _step; }

private:
    int _count;
    int _step = 0;
};

/// N targets, each cleared by a tap while one held item is selected (a hammer on bottles, a sack for
/// litter): the tap plays the door's sound, and the Nth also takes the item out of its slot.
class ClearWithItem {
public:
    ClearWithItem(int count, std::string sound) : _targets(count), _sound(std::move(sound)) {}

    /// A touch on `target`; true at the Nth, the solving move.
    bool touch(ALevel& door, const qm::TouchEvent& e, const qm::DisplayPtr& item,
               const qm::DisplayPtr& target) {
        if (!e.began() || !useSelectedItem(door, item)) {
            return false;
        }
        door.playSound(_sound);
        if (!_targets.clear(door.scope(), target)) {
            return false;
        }
        door.removeSlotItem(item);
        return true;
    }
    /// The solved look: the item and the targets take no more touches, and stay where they are.
    template <typename Targets> static void stop(const qm::DisplayPtr& item, const Targets& targets) {
        item->clearTouchHandler();
        for (const auto& target : targets) {
            target->clearTouchHandler();
        }
    }

private:
    TapToClear _targets;
    std::string _sound;
};
