#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace qm;

/// An attic with six gardening books on two shelves and a seed crate before the door. Each book dropped
/// on the crate sinks into it; with all six in, they must have come in the order a plant grows, from the
/// seed to the fruit, or they fly back to their shelves.
class Level51 final : public DoorShell {
public:
    Level51() : DoorShell(51) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        std::vector<DisplayPtr> books;
        for (std::size_t i = 0; i < STARTS.size(); ++i) {
            auto book = make<Image>(Assets::texture("files" + std::to_string(i + 1) + "_51"));
            book->setPosition(STARTS[i].x, STARTS[i].y);
            addChild(book);
            books.push_back(book);
        }
        _round.start(books, {STARTS.begin(), STARTS.end()});
        ALevel::initialize();
    }

private:
    // Books 1, 2 and 5 on the right shelf, 4, 3 and 6 on the left, by their numbers.
    static constexpr std::array<Point, 6> STARTS{
        {{247, 62}, {268, 62}, {33, 64}, {14, 64}, {290, 62}, {52, 64}}};
    static constexpr Rect BOX{96, 268, 110, 66};

    std::optional<std::size_t> boxUnder(const DisplayPtr& book) const {
        Rect r = book->bounds(this).intersection(BOX);
        return r.width > 0 && r.height > 0 ? std::optional<std::size_t>(0) : std::nullopt;
    }

    // The shelves without books, wherever the books were: on a shelf, in a hand, sinking or flying back.
    void cuickComplete() override { _round.finish(); }

    // A book counts once it has sunk into the crate; the round is right in the books' own order.
    PutInOrder _round{*this,
                      {.openingUnder = [this](const DisplayPtr& book) { return boxUnder(book); },
                       .takeIn =
                           [this](const DisplayPtr& book, std::size_t, const std::function<void()>& in) {
                               scope()
                                   .tween(book, 0.2)
                                   .moveTo(150, 290)
                                   .scaleTo(0.4f)
                                   .fadeTo(0)
                                   .ease(Ease::Linear)
                                   .onComplete(in);
                           },
                       .isRight = [](const PutInOrder::Round& round,
                                     const std::vector<DisplayPtr>& books) { return round[0] == books; },
                       .onRight =
                           [this] {
                               _round.finish();
                               openDoorsAfter(200ms, false);
                           }}};
};

QM_REGISTER_DOOR(51, Level51)
