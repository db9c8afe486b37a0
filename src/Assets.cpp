/*
 * Looks pictures up through the shared manager; while none is set, a name counts as missing and
 * gives null.
 */
#include "Assets.h"

#include <iostream>
#include <set>

qm::TexturePtr Assets::texture(const std::string& name) {
    qm::TexturePtr t = assets ? assets->texture(name) : nullptr;
    if (!t) {
        static std::set<std::string> reported;
        if (reported.insert(name).second) {
            std::cerr << "quillmarsh: no picture named \"" << name << "\"\n";
        }
    }
    return t;
}
