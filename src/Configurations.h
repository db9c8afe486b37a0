#pragma once

#include "engine/Store.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

/// One door's record in the saved game.
struct LevelInfo {
    bool unlocked = false;
    bool completed = false;
    bool skipped = false;
    bool hintBought = false;
};

struct LevelHint {
    std::string_view id;
    std::string_view hint;
};

/// The game's fixed numbers, its hints, and the saved progress and coins.
class Configurations {
public:
    static constexpr int COINS_PER_LEVEL = 100;
    static constexpr int HINT_PRICE = 300;
    static constexpr int SKIP_PRICE = 500;
    static const std::array<LevelHint, 100> LEVEL_HINTS;

    /// The saved game; Main opens it before any screen exists.
    static void setStore(qm::Store* store) { _store = store; }
    static qm::Store& store() { return *_store; }

    static int getUserCoins();
    /// Adds (or with a negative number takes) coins and writes the store.
    static void addUserCoins(int coins);
    /// The balance after adding, clamped to 32 bits, without writing.
    static std::int32_t coinsAfter(int coins);

    /// The stored list of records, or a new one with door 1 unlocked.
    static nlohmann::json levelInfoList();
    static LevelInfo levelInfo(const nlohmann::json& list, int door);
    /// Sets a flag of door `door`'s record, making the record (unlocked) where it is missing.
    static void setFlag(nlohmann::json& list, int door, const char* flag);

private:
    static inline qm::Store* _store = nullptr;
};
