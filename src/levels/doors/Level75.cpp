#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace qm;

/// A wood at dusk with a little house in a tree stump, and six toadstools on the moss, each cap with its
/// own count of white spots. The signboard over the house numbers them by their spots from one to six:
/// the toadstools go in that way. With all six in, a wrong order sends every one back.
class Level75 final : public DoorShell {
public:
    Level75() : DoorShell(75) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .opaque = true});
        std::vector<DisplayPtr> toadstools;
        for (std::size_t i = 0; i < STARTS.size(); ++i) {
            auto toadstool = make<Image>(Assets::texture("item" + std::to_string(i + 1) + "_75"));
            toadstool->setPosition(STARTS[i].x, STARTS[i].y);
            addChild(toadstool);
            toadstools.push_back(toadstool);
        }
        _round.start(toadstools, {STARTS.begin(), STARTS.end()});
        ALevel::initialize();
    }

private:
    // Toadstools with one to six spots.
    static constexpr std::array<Point, 6> STARTS{
        {{280, 255}, {184, 305}, {229, 243}, {-8, 198}, {265, 302}, {133, 268}}};
    static constexpr Rect DOORWAY{61, 285, 25, 35};

    std::optional<std::size_t> openingUnder(const DisplayPtr& toadstool) const {
        Rect r = toadstool->bounds(this).intersection(DOORWAY);
        return r.width > 0 && r.height > 0 ? std::optional<std::size_t>(0) : std::nullopt;
    }

    // No toadstools left, wherever they were: lying, in a hand, sinking or flying back.
    void cuickComplete() override { _round.finish(); }

    PutInOrder _round{
        *this,
        {.openingUnder = [this](const DisplayPtr& t) { return openingUnder(t); },
         .takeIn =
             [this](const DisplayPtr& t, std::size_t, const std::function<void()>& in) {
                 sinkInto(scope(), t, {70, 300});
                 in();
             },
         .isRight = [](const PutInOrder::Round& round,
                       const std::vector<DisplayPtr>& toadstools) { return round[0] == toadstools; },
         .onRight =
             [this] {
                 playSound("sharpTick", 400);
                 cuickComplete();
                 openDoorsAfter(200ms);
             }}};
};

QM_REGISTER_DOOR(75, Level75)
