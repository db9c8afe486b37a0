#include "levels/mechanisms/DoorShell.h"

#include "Assets.h"
#include "GameFixture.h"

#include <algorithm>
#include <string>

using namespace qm;
using nlohmann::json;

namespace {

/// Door 1's room with its arrow at (132, 157), 58 points square. Over the arrow lie a thing that takes
/// taps of its own (x 132..152) and a picture that takes none (x 170..190); an item of the door's own
/// sits over slot 1, to be used on a spot in the lower left.
class FrameDoor final : public DoorShell {
public:
    FrameDoor() : DoorShell(1) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .arrowAt = Point{132, 157}});
        busy = make<Quad>(20, 40, 0x000000);
        busy->setPosition(132, 170);
        busy->setAlpha(0);
        busy->setTouchHandler(onTouchBegan([this] { ++busyTaps; }));
        addChild(busy);
        auto idle = make<Quad>(20, 40, 0x000000);
        idle->setPosition(170, 170);
        idle->setAlpha(0);
        addChild(idle);
        spot = make<Quad>(40, 40, 0x000000);
        spot->setPosition(20, 280);
        spot->setAlpha(0);
        addChild(spot);
        ALevel::initialize();
        auto item = make<Image>(Assets::texture("arrow"));
        placeOverSlot1(item);
        useFromSlot1(item, spot, "btnClick", [this] { ++uses; });
        goToNextLevel.add([this](int) { ++handOvers; });
    }

    void open() { openDoors(); }
    bool slotOneLit() const { return _slotOn1->visible(); }
    std::string slotOneTap() const {
        return "tap " + std::to_string(static_cast<int>(_slot1->x() + _slot1->width() / 2)) + " " +
               std::to_string(static_cast<int>(_slot1->y() + _slot1->height() / 2));
    }

    std::shared_ptr<Quad> busy, spot;
    int busyTaps = 0, uses = 0, handOvers = 0;
};

class DoorFrame : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        run("door 1"); // loads door 1's pictures
        door = std::make_shared<FrameDoor>();
        driver->engine().setState(door);
        run("wait 0.4");
    }

    bool played(const json& answer, const char* sound) {
        const auto& sounds = answer["sounds"];
        return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }

    std::shared_ptr<FrameDoor> door;
};

} // namespace

TEST_F(DoorFrame, ATapOnTheArrowThroughAnIdlePictureLeadsOnButNotThroughAThingWithItsOwnHandler) {
    door->open();
    run("wait 0.5"); // the leaves are out
    json a = run("tap 142 190");
    EXPECT_EQ(door->busyTaps, 1);
    EXPECT_FALSE(played(a, "arrowClicked")) << "the tap was the thing's";
    run("wait 0.5");
    EXPECT_EQ(door->handOvers, 0);
    EXPECT_TRUE(played(run("tap 180 190"), "arrowClicked"));
    run("wait 0.5");
    EXPECT_EQ(door->handOvers, 1);
}

// The hand-over's fade takes 0.4 s from the first tap; a second tap meanwhile neither sounds again nor
// starts the fade over.
TEST_F(DoorFrame, TheArrowLeadsOnOnceHoweverOftenItIsTapped) {
    door->open();
    run("wait 0.5");
    EXPECT_TRUE(played(run("tap 161 200"), "arrowClicked"));
    run("wait 0.15"); // past the sound's least gap of 0.2 s
    EXPECT_FALSE(played(run("tap 161 200"), "arrowClicked"));
    run("wait 0.1");
    EXPECT_EQ(door->handOvers, 1) << "on the first tap's time";
    run("wait 1");
    EXPECT_EQ(door->handOvers, 1);
}

TEST_F(DoorFrame, TheItemOverSlotOneArmsItsTargetForOneUse) {
    EXPECT_FALSE(played(run("tap 40 300"), "itemUsed")) << "the target waits for the item";
    json a = run(door->slotOneTap());
    EXPECT_TRUE(played(a, "btnClick"));
    EXPECT_TRUE(door->slotOneLit());
    EXPECT_TRUE(played(run("tap 40 300"), "itemUsed"));
    EXPECT_EQ(door->uses, 1);
    EXPECT_FALSE(door->slotOneLit());
    EXPECT_FALSE(played(run("tap 40 300"), "itemUsed")) << "used, the target takes no more taps";
    EXPECT_EQ(door->uses, 1);
    EXPECT_TRUE(run(door->slotOneTap())["sounds"].empty()) << "nor does the item";
    EXPECT_FALSE(door->slotOneLit());
}
