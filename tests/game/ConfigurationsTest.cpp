/*
 * Checks how Configurations reads and changes a saved game, including values of the wrong type or
 * out of range, and that the door hints fit their box. The saved-game tests put raw values
 * straight into a Store, past Configurations, and then read them back through it. The door list is
 * passed around as JSON, with door n at index n - 1.
 */
#include "Configurations.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

class SavedGame : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("qm-saved-" + std::to_string(::getpid()));
    std::unique_ptr<qm::Store> store;

    void SetUp() override {
        fs::create_directories(dir);
        store = std::make_unique<qm::Store>(dir / "Quillmarsh.json", [](const std::string&) {});
        // Configurations gets a bare pointer while the fixture keeps ownership, so the store has
        // to live as long as the test uses it.
        Configurations::setStore(store.get());
    }
    void TearDown() override { fs::remove_all(dir); }
};

} // namespace

TEST_F(SavedGame, ValuesOfTheWrongTypeReadAsAbsent) {
    struct Case {
        json coins;
        int read;
    };
    // Fractions are cut towards zero, so -3.5 gives -3 and not -4. Numbers beyond 32 bits stop at
    // the nearest limit, and whatever isn't a number counts as 0.
    for (const Case& c : {Case{"lots", 0}, Case{json::array(), 0}, Case{12.9, 12}, Case{-3.5, -3},
                          Case{1e12, std::numeric_limits<std::int32_t>::max()},
                          Case{-1e12, std::numeric_limits<std::int32_t>::min()}, Case{nullptr, 0}}) {
        store->set("usersCoins", c.coins);
        EXPECT_EQ(Configurations::getUserCoins(), c.read) << c.coins.dump();
    }
    store->set("levelInfos", "not a list");
    json list = Configurations::levelInfoList();
    EXPECT_TRUE(Configurations::levelInfo(list, 1).unlocked) << "a new list with door 1 unlocked";
    EXPECT_FALSE(Configurations::levelInfo(list, 2).unlocked);
    // Damage is judged field by field: "yes" is no boolean and reads as locked, while completed
    // beside it still counts. The 7 is no record at all, so door 2 reads as locked.
    store->set("levelInfos", json::array({json{{"unlocked", "yes"}, {"completed", true}}, 7}));
    list = Configurations::levelInfoList();
    EXPECT_FALSE(Configurations::levelInfo(list, 1).unlocked);
    EXPECT_TRUE(Configurations::levelInfo(list, 1).completed);
    EXPECT_FALSE(Configurations::levelInfo(list, 2).unlocked);
}

TEST_F(SavedGame, AddingToTheBalanceNeverOverflows) {
    store->set("usersCoins", std::numeric_limits<std::int32_t>::max());
    // The sum stops at 2147483647 and does not wrap round to a negative balance; taking 500 away
    // then gives 2147483147.
    Configurations::addUserCoins(100);
    EXPECT_EQ(Configurations::getUserCoins(), std::numeric_limits<std::int32_t>::max());
    Configurations::addUserCoins(-500);
    EXPECT_EQ(Configurations::getUserCoins(), std::numeric_limits<std::int32_t>::max() - 500);
    // A second Store reads the file although the test never called flush, so addUserCoins must
    // have written it.
    EXPECT_EQ(qm::Store(dir / "Quillmarsh.json", [](const std::string&) {}).get("usersCoins"),
              std::numeric_limits<std::int32_t>::max() - 500)
        << "written at once";
}

TEST_F(SavedGame, AFlagMakesItsRecordUnlockedAndKeepsTheOthers) {
    json list = json::array({json{{"unlocked", true}}});
    // Door 4 sits at index 3, so the list grows from one entry to four, with nulls between.
    // Setting completed also sets unlocked.
    Configurations::setFlag(list, 4, "completed");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(list[1].is_null()) << "a missing record stays missing";
    EXPECT_EQ(list[3], (json{{"unlocked", true}, {"completed", true}}));
    Configurations::setFlag(list, 101, "unlocked");
    EXPECT_EQ(list.size(), 101u);
}

// The hint box holds 8 to 134 characters; every door has its own hint, under its own number.
TEST(LevelHints, EachDoorHasAHintThatFitsTheBox) {
    for (std::size_t i = 0; i < Configurations::LEVEL_HINTS.size(); ++i) {
        const LevelHint& h = Configurations::LEVEL_HINTS[i];
        EXPECT_EQ(h.id, std::to_string(i + 1));
        // size() counts bytes, so an accented letter in UTF-8 would use up two of the 134.
        EXPECT_GE(h.hint.size(), 8u) << "door " << h.id;
        EXPECT_LE(h.hint.size(), 134u) << "door " << h.id << ": " << h.hint;
    }
}
