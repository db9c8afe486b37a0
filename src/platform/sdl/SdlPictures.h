#pragma once

#include "engine/Device.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace qm {

/// Decodes a PNG (or any picture SDL_image knows) held in memory into straight RGBA. Thread-safe.
std::optional<Pixels> decodePictureWithSdl(std::span<const std::byte> bytes);

/// Writes RGBA pixels as a PNG; on failure returns false and says why in `error`.
bool savePng(const Pixels& pixels, const std::filesystem::path& file, std::string& error);

} // namespace qm
