/*
 * Keeps one factory per door number from 1 to 100, stored at the number less one, and builds doors
 * on request.
 */
#include "levels/LevelRegistry.h"

std::array<LevelRegistry::Factory, 100>& LevelRegistry::levels() {
    // Built on first use, so doors registering during static initialization find it ready in
    // whatever order they run.
    static std::array<Factory, 100> registry;
    return registry;
}

bool LevelRegistry::add(int levelNr, Factory factory) {
    if (levelNr < 1 || levelNr > 100) {
        return false;
    }
    levels()[static_cast<std::size_t>(levelNr - 1)] = std::move(factory);
    return true;
}

bool LevelRegistry::has(int levelNr) {
    return levelNr >= 1 && levelNr <= 100 &&
           static_cast<bool>(levels()[static_cast<std::size_t>(levelNr - 1)]);
}

std::shared_ptr<ALevel> LevelRegistry::create(int levelNr) {
    return has(levelNr) ? levels()[static_cast<std::size_t>(levelNr - 1)]() : nullptr;
}
