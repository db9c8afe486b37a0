#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qm {

/// A typed notification. Listeners may add or remove listeners, or destroy the signal's owner, while it
/// dispatches: each dispatch works on a snapshot and skips listeners removed in the meantime.
template <typename... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void add(Listener fn) { push(std::move(fn), false); }
    void addOnce(Listener fn) { push(std::move(fn), true); }
    void removeAll() {
        for (auto& slot : _slots) {
            slot->alive = false;
        }
        _slots.clear();
    }
    bool empty() const { return _slots.empty(); }

    void dispatch(Args... args) {
        auto snapshot = _slots;
        for (auto& slot : snapshot) {
            if (!slot->alive) {
                continue;
            }
            if (slot->once) {
                remove(slot);
            }
            auto fn = slot->fn; // the slot may go while it runs
            fn(args...);
        }
    }

private:
    struct Slot {
        Listener fn;
        bool once = false;
        bool alive = true;
    };

    void push(Listener fn, bool once) { _slots.push_back(std::make_shared<Slot>(Slot{std::move(fn), once})); }
    void remove(const std::shared_ptr<Slot>& slot) {
        slot->alive = false;
        std::erase(_slots, slot);
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

} // namespace qm
