#pragma once

#include "engine/AssetManager.h"
#include "engine/Device.h"

#include <string>

/// Where every screen and door finds the shared pictures and sounds, and the screen's size in points.
class Assets {
public:
    static inline qm::AssetManager* assets = nullptr;
    /// The built-in logo's picture, until it has become the texture "logo".
    static inline qm::Pixels logoBmd;
    static inline int realBaseWidth = 0;
    static inline int realBaseHeight = 0;

    /// The texture of this name; a missing one is reported once and draws nothing.
    static qm::TexturePtr texture(const std::string& name);
};
