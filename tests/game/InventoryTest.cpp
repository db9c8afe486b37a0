/*
 * Checks how a door's slots take, select and give up items, using a small test door put in place
 * of the real door 1. Taps on loose items start their flights to the slots, and the tests then
 * read positions, glow and sounds from the items and the command replies. Some steps act while
 * items still fly, so the waits between commands are part of what is tested.
 */
#include "Assets.h"
#include "GameFixture.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"

using namespace qm;
using nlohmann::json;

namespace {

/// Door 1's room with three loose items of its own, for the slots.
class ItemsDoor final : public DoorShell {
public:
    ItemsDoor() : DoorShell(1) {}
    void initialize() override {
        buildDoorShell({.left = {92, 92}, .arrowAt = Point{132, 157}});
        // Four items, one more than the slots hold, with left edges at x 20, 80, 140 and 200. The
        // tests' taps at x 49, 109 and 169 each land 29 points inside one of the first three.
        for (int i = 0; i < 4; ++i) {
            auto item = make<Image>(Assets::texture("arrow"));
            item->setPosition(20.0f + 60.0f * static_cast<float>(i), 280);
            item->setRotation(20); // lying askew and faded, as loose items do
            item->setAlpha(0.6f);
            item->setTouchHandler([this, item](const TouchEvent& e) {
                // Only the start of a touch picks the item up; its later moves and its end are
                // ignored.
                if (e.began()) {
                    pickUpItem(*this, item);
                }
            });
            addChild(item);
            items.push_back(item);
        }
        ALevel::initialize();
    }
    // In order from left to right, so that tests can still reach an item after it has left the
    // slots.
    std::vector<std::shared_ptr<Image>> items;
};

class Inventory : public GameTest {
protected:
    // The base SetUp creates the driver, so it has to come first. The test keeps its own pointer
    // to the door to call it directly, beside the commands.
    void SetUp() override {
        GameTest::SetUp();
        run("door 1"); // loads door 1's pictures
        door = std::make_shared<ItemsDoor>();
        driver->engine().setState(door);
        run("wait 0.4");
    }
    std::shared_ptr<ItemsDoor> door;
};

} // namespace

TEST_F(Inventory, ItemsGoToTheNextFreeSlotAndAFourthStaysWhereItLies) {
    run("tap 49 309");
    run("tap 109 309"); // the second while the first still flies
    run("tap 169 309");
    run("wait 1");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(door->isItemInSlots(door->items[static_cast<std::size_t>(i)]));
    }
    // The slots fill from left to right in the order of the taps.
    EXPECT_LT(door->items[0]->x(), door->items[1]->x());
    EXPECT_LT(door->items[1]->x(), door->items[2]->x());
    EXPECT_GT(door->items[0]->y(), 368) << "in the toolbar";
    // Called directly, so that the refusal itself is seen; the item keeps its starting x of 20 + 3
    // * 60 = 200.
    EXPECT_FALSE(door->addSlotItem(door->items[3]));
    EXPECT_EQ(door->items[3]->x(), 200);
}

TEST_F(Inventory, TappingASlotSelectsItsItemAndTappingAgainClearsIt) {
    run("tap 49 309");
    run("wait 1");
    // Comparing the whole array also rules out a second sound from the same tap.
    EXPECT_EQ(run("tap 41 398")["sounds"], json::array({"btnClick"}));
    EXPECT_EQ(door->getSelectedSlotItem(), door->items[0]);
    EXPECT_TRUE(door->items[0]->glow().has_value());
    EXPECT_EQ(run("tap 41 398")["sounds"], json::array({"btnClick"}));
    EXPECT_EQ(door->getSelectedSlotItem(), nullptr);
    EXPECT_FALSE(door->items[0]->glow().has_value());
    // Selects the item once more, so that the tap on the empty slot has a selection to clear.
    run("tap 41 398");
    EXPECT_EQ(run("tap 110 398")["sounds"], json::array()) << "an empty slot clears without a sound";
    EXPECT_EQ(door->getSelectedSlotItem(), nullptr);
}

TEST_F(Inventory, RemovingAnItemEndsItsFlightAndTheOthersMoveUp) {
    run("tap 49 309");
    run("tap 109 309");
    door->removeSlotItem(door->items[0]); // while both still fly
    // Read right after the removal; a flight still running would change it during the wait.
    float usedX = door->items[0]->x();
    run("wait 1");
    EXPECT_FALSE(door->items[0]->visible());
    EXPECT_EQ(door->items[0]->x(), usedX) << "a used item flies no further";
    ASSERT_TRUE(door->isItemInSlots(door->items[1]));
    const auto& flown = door->items[1];
    // It started at rotation 20 and alpha 0.6, so these values show that its flight ran to the end
    // although the item before it was removed.
    EXPECT_EQ(flown->rotation(), 0) << "it lands upright";
    EXPECT_EQ(flown->alpha(), 1) << "and fully shown";
    EXPECT_GT(flown->y(), 368) << "in the toolbar";

    // An item at rest moves up at once, to the very place that the flown one landed on.
    run("tap 169 309");
    run("wait 1");
    // Copied before the removal, to compare with the place the next item takes. No wait follows
    // the removal, so a move spread over time would fail the checks.
    Point landed{flown->x(), flown->y()};
    float landedScale = flown->scaleX();
    door->removeSlotItem(flown);
    const auto& rested = door->items[2];
    EXPECT_EQ(rested->x(), landed.x);
    EXPECT_EQ(rested->y(), landed.y);
    EXPECT_EQ(rested->scaleX(), landedScale);

    // Removing what no slot holds changes nothing.
    door->removeSlotItem(door->items[3]);
    EXPECT_EQ(rested->x(), landed.x);
    EXPECT_EQ(door->items[3]->x(), 200);
    EXPECT_TRUE(door->items[3]->visible());
}
