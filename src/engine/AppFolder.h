#pragma once

#include <filesystem>
#include <system_error>

namespace qm {

/// The folder of the running program, whatever the working directory: its data lies beside it.
inline std::filesystem::path appFolderOf(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        exe = std::filesystem::absolute(argv0, ec);
    }
    return exe.parent_path();
}

} // namespace qm
