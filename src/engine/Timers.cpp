#include "engine/Timers.h"

#include <vector>

namespace qm {

TimerId Timers::add(double dueMs, std::function<void()> fn, int owner) {
    TimerId id = _next++;
    _timers.emplace(id, Entry{dueMs, owner, std::move(fn)});
    return id;
}

void Timers::cancelOwner(int owner) {
    std::erase_if(_timers, [owner](const auto& kv) { return kv.second.owner == owner; });
}

void Timers::runDue(double nowMs) {
    const TimerId newest = _next; // timers added by callbacks wait for the next step
    for (;;) {
        // The earliest due timer, oldest first among equals.
        auto best = _timers.end();
        for (auto it = _timers.begin(); it != _timers.end(); ++it) {
            if (it->first < newest && it->second.due <= nowMs &&
                (best == _timers.end() || it->second.due < best->second.due)) {
                best = it;
            }
        }
        if (best == _timers.end()) {
            return;
        }
        auto fn = std::move(best->second.fn);
        _timers.erase(best);
        fn();
    }
}

} // namespace qm
