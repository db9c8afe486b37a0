#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace qm::builtin {
/// Bytes of a file compiled into the program, by its file name ("LoadingBg2x.png"), or an empty span.
std::span<const std::byte> find(std::string_view name);
} // namespace qm::builtin
