#pragma once

#include "levels/ALevel.h"

#include <array>
#include <functional>
#include <memory>

/// The hundred door classes, by number. A door registers itself with one line at the end of its file.
class LevelRegistry {
public:
    using Factory = std::function<std::shared_ptr<ALevel>()>;

    static bool add(int levelNr, Factory factory);
    /// Null for a number without a class.
    static std::shared_ptr<ALevel> create(int levelNr);
    static bool has(int levelNr);

private:
    static std::array<Factory, 100>& levels();
};

#define QM_REGISTER_DOOR(NUMBER, CLASS)                                                                      \
    namespace {                                                                                              \
    [[maybe_unused]] const bool registered##CLASS =                                                          \
        LevelRegistry::add(NUMBER, [] { return std::make_shared<CLASS>(); });                                \
    }
