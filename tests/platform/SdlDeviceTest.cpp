/*
 * Tests how device creation fails and how volumes convert to mixer steps. The failure cases expect
 * a null device and a message that callers can show as one line. The display cases run under
 * changed environment variables, which a scoped helper puts back when its block ends, so that
 * later tests see the machine as it was.
 */
#include "platform/sdl/SdlDevice.h"

#include "platform/sdl/SdlAudio.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace qm {
namespace {

TEST(SdlDevice, RefusesWindowSizesOutOfRangeInOneLine) {
    for (auto [w, h] : {std::pair{159, 240}, {160, 239}, {8193, 9000}, {300, 8193}, {-1, 480}}) {
        std::string error;
        SdlOptions options;
        options.window = std::pair{w, h};
        EXPECT_EQ(SdlDevice::create(options, error), nullptr);
        EXPECT_NE(error.find("out of range"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

/// Sets environment variables for one test and puts them back after it.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    void set(const char* name, const char* value) {
        const char* before = std::getenv(name);
        // The old value is copied before the variable changes, since the pointer from getenv may
        // not survive setenv. A variable that was unset is kept as nullopt, apart from an empty
        // one.
        _saved.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // Newest first, so a name set twice ends at its first value: 1 changed to 2 and then 3
        // goes back to 2, then 1.
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(SdlDevice, SaysSoWhenThereIsNoDisplay) {
    SdlOptions options;
    options.window = std::pair{320, 480};
    {
        ScopedEnv env;
        env.set("SDL_VIDEODRIVER", "no-such-driver");
        std::string error;
        EXPECT_EQ(SdlDevice::create(options, error), nullptr);
        EXPECT_EQ(error.rfind("no display found: ", 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    // Nothing to reach: SDL alone would fall back to an invisible window in memory.
    ScopedEnv env;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
        env.set(name, nullptr);
    }
    std::string error;
    auto device = SdlDevice::create(options, error);
    if (device) {
        GTEST_SKIP() << "this machine has a screen without a desktop";
    }
    EXPECT_EQ(error.rfind("no display found: ", 0), 0u) << error;
}

TEST(SdlAudio, VolumesClampToTheMixersRange) {
    // NaN fails every ordered comparison, so a plain clamp would hand it on; 0 is expected for it.
    for (auto [volume, expected] :
         {std::pair{-1.0f, 0}, {0.0f, 0}, {0.5f, 64}, {1.0f, 128}, {3.0f, 128}, {std::nanf(""), 0}}) {
        EXPECT_EQ(mixerVolume(volume), expected) << volume;
    }
}

} // namespace
} // namespace qm
