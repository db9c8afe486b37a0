/*
 * Checks that a Store brings its values back from disk, keeps the old file whole when a write
 * fails, and sets a damaged file aside. Tests work on a file in a temporary folder of their own,
 * and two of them open a further Store on the same path, so that what it reads comes from the disk
 * and not from memory.
 */
#include "engine/Store.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace qm;
namespace fs = std::filesystem;

namespace {

// The process id and the object's address keep the name apart from that of other test processes
// and of other objects alive at the time. Copying is barred because the destructor deletes the
// folder, which a copy would still point to.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("qm-store-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

// A missing file also reads as an empty string, so absence is checked with fs::exists instead.
std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(Store, ValuesSurviveAReopen) {
    TempDir dir;
    fs::path file = dir.path / "Quillmarsh.json";
    {
        Store s(file, [](const std::string&) {});
        s.set("usersCoins", 100);
        s.set("muteSounds", true);
        ASSERT_TRUE(s.flush());
    }
    Store again(file, [](const std::string&) {});
    EXPECT_EQ(again.get("usersCoins"), 100);
    EXPECT_EQ(again.get("muteSounds"), true);
    EXPECT_TRUE(again.get("levelInfos").is_null());
}

TEST(Store, AWriteFailingAtAnyStepLeavesTheOldFileWhole) {
    TempDir dir;
    fs::path file = dir.path / "Quillmarsh.json";
    Store s(file, [](const std::string&) {});
    s.set("usersCoins", 100);
    ASSERT_TRUE(s.flush());
    std::string old = read(file);
    for (int step = 1; step <= 6; ++step) {
        std::vector<std::string> reports;
        Store failing(file, [&](const std::string& m) { reports.push_back(m); });
        // Step 3, for example, tries to write 203 over the stored 100, and 203 must reach the file
        // only with the second flush.
        failing.set("usersCoins", 200 + step);
        failing.failAtStepForTesting(step);
        EXPECT_FALSE(failing.flush()) << "step " << step;
        EXPECT_EQ(read(file), old) << "step " << step;
        EXPECT_EQ(reports.size(), 1u) << "a refused write is reported";
        EXPECT_FALSE(fs::exists(file.string() + ".tmp")) << "step " << step;
        // The next write carries everything.
        failing.failAtStepForTesting(0);
        EXPECT_TRUE(failing.flush());
        EXPECT_EQ(Store(file, [](const std::string&) {}).get("usersCoins"), 200 + step);
        // s still holds 100 in memory, so its flush puts the file back to the text in old for the
        // next round.
        s.set("usersCoins", 100);
        ASSERT_TRUE(s.flush());
    }
}

TEST(Store, ADamagedFileIsMovedAsideUnderAFreshNameAndNeverOverwritten) {
    TempDir dir;
    fs::path file = dir.path / "Quillmarsh.json";
    std::ofstream(dir.path / "Quillmarsh.json.damaged") << "an older one";
    std::ofstream(file) << "{\"usersCoins\": 10"; // cut off
    std::vector<std::string> reports;
    Store s(file, [&](const std::string& m) { reports.push_back(m); });
    EXPECT_TRUE(s.get("usersCoins").is_null());
    ASSERT_EQ(reports.size(), 1u);
    // The plain .damaged name is already taken, so the cut-off text goes to .damaged-2.
    EXPECT_EQ(read(dir.path / "Quillmarsh.json.damaged"), "an older one");
    EXPECT_EQ(read(dir.path / "Quillmarsh.json.damaged-2"), "{\"usersCoins\": 10");
    EXPECT_FALSE(fs::exists(file));
}
