/*
 * Reads coins and door records from the JSON store, falling back to defaults where a value has the
 * wrong type. A coin change is written and flushed at once, but door flags are set in a copy of
 * the list, which the caller must put back in the store.
 */
#include "Configurations.h"

#include <algorithm>
#include <cmath>
#include <limits>

using nlohmann::json;

namespace {

bool flagOf(const json& record, const char* flag) {
    if (!record.is_object()) {
        return false;
    }
    auto it = record.find(flag);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

int Configurations::getUserCoins() {
    const json& v = store().get("usersCoins");
    if (!v.is_number()) {
        return 0;
    }
    // Clamped before the cast, since converting an out-of-range double to int is undefined: 12.9
    // gives 12, 3e9 gives 2147483647.
    double d = std::trunc(v.get<double>());
    return static_cast<int>(std::clamp(d, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                       static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

std::int32_t Configurations::coinsAfter(int coins) {
    std::int64_t sum = static_cast<std::int64_t>(getUserCoins()) + coins;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void Configurations::addUserCoins(int coins) {
    store().set("usersCoins", coinsAfter(coins));
    store().flush();
}

json Configurations::levelInfoList() {
    const json& v = store().get("levelInfos");
    if (v.is_array()) {
        return v;
    }
    return json::array({json{{"unlocked", true}}});
}

// Doors count from 1 and entries from 0; a door outside the list reads as all false, so locked.
LevelInfo Configurations::levelInfo(const json& list, int door) {
    auto index = static_cast<std::size_t>(door - 1);
    if (door < 1 || !list.is_array() || index >= list.size()) {
        return {};
    }
    const json& r = list[index];
    return {flagOf(r, "unlocked"), flagOf(r, "completed"), flagOf(r, "skipped"), flagOf(r, "hintBought")};
}

void Configurations::setFlag(json& list, int door, const char* flag) {
    auto index = static_cast<std::size_t>(door - 1);
    // On a list of one, door 3 adds two nulls; door 2's stays null and reads as locked.
    while (list.size() <= index) {
        list.push_back(nullptr);
    }
    if (!list[index].is_object()) {
        list[index] = json{{"unlocked", true}};
    }
    list[index][flag] = true;
}
