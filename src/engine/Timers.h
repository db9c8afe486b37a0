#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace qm {

using TimerId = std::uint64_t;

/// One-shot timers on the game clock, run in the order they fall due. A callback may add or cancel any.
class Timers {
public:
    TimerId add(double dueMs, std::function<void()> fn, int owner);
    void cancel(TimerId id) { _timers.erase(id); }
    bool pending(TimerId id) const { return _timers.contains(id); }
    void cancelOwner(int owner);
    void runDue(double nowMs);

private:
    struct Entry {
        double due;
        int owner;
        std::function<void()> fn;
    };
    std::map<TimerId, Entry> _timers;
    TimerId _next = 1;
};

} // namespace qm
