#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace qm;

/// A playroom door painted with an apple on the left leaf and a railway tunnel on the right. Six toy
/// blocks lie before it: a caterpillar in three round pieces and a train in three square ones. Each goes
/// into its hole on the leaves the way it would crawl or run in, front first; with all six in, a wrong
/// order sends every block back.
class Level70 final : public DoorShell {
public:
    Level70() : DoorShell(70) {}

    void initialize() override {
        buildDoorShell({.left = {104, 104}, .opaque = true});
        std::vector<DisplayPtr> blocks;
        for (std::size_t i = 0; i < STARTS.size(); ++i) {
            auto block = make<Image>(Assets::texture("item" + std::to_string(i + 1) + "_70"));
            block->setPosition(STARTS[i].x, STARTS[i].y);
            addChild(block);
            blocks.push_back(block);
        }
        _round.start(blocks, {STARTS.begin(), STARTS.end()});
        ALevel::initialize();
    }

private:
    // The caterpillar's head, body and tail, then the engine, the coach and the guard's van.
    static constexpr std::array<Point, 6> STARTS{
        {{202, 252}, {148, 292}, {205, 292}, {91, 292}, {91, 251}, {144, 251}}};
    static constexpr std::array<Rect, 2> HOLES{{{112, 132, 40, 65}, {172, 132, 40, 65}}};
    static constexpr std::array<Point, 2> INSIDE{{{127, 160}, {188, 160}}};

    // The enlarged block against the left hole first, then the right.
    std::optional<std::size_t> holeUnder(const DisplayPtr& block) const {
        Rect r = block->bounds(this);
        for (std::size_t k = 0; k < HOLES.size(); ++k) {
            Rect over = r.intersection(HOLES[k]);
            if (over.width > 0 && over.height > 0) {
                return k;
            }
        }
        return std::nullopt;
    }

    // The caterpillar through the apple, the train through the tunnel, each front first.
    static bool inOrder(const PutInOrder::Round& round, const std::vector<DisplayPtr>& blocks) {
        auto holds = [&](std::size_t k, std::size_t from) {
            return round[k].size() == 3 && std::equal(round[k].begin(), round[k].end(),
                                                      blocks.begin() + static_cast<std::ptrdiff_t>(from));
        };
        return holds(0, 0) && holds(1, 3);
    }

    // No blocks before the door, wherever they were: lying, in a hand, sinking or flying back.
    void cuickComplete() override { _round.finish(); }

    PutInOrder _round{*this,
                      {.openings = 2,
                       .openingUnder = [this](const DisplayPtr& block) { return holeUnder(block); },
                       .takeIn =
                           [this](const DisplayPtr& block, std::size_t k, const std::function<void()>& in) {
                               sinkInto(scope(), block, INSIDE[k]);
                               in();
                           },
                       .isRight = inOrder,
                       .onRight =
                           [this] {
                               playSound("sharpTick", 400);
                               cuickComplete();
                               openDoorsAfter(200ms);
                           }}};
};

QM_REGISTER_DOOR(70, Level70)
