#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>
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
        for (std::size_t i = 0; i < _books.size(); ++i) {
            auto book = make<Image>(Assets::texture("files" + std::to_string(i + 1) + "_51"));
            book->setPosition(STARTS[i].x, STARTS[i].y);
            addChild(book);
            _books[i] = book;
        }
        addListeners();
        ALevel::initialize();
    }

private:
    // Books 1, 2 and 5 on the right shelf, 4, 3 and 6 on the left, by their numbers.
    static constexpr std::array<Point, 6> STARTS{
        {{247, 62}, {268, 62}, {33, 64}, {14, 64}, {290, 62}, {52, 64}}};
    static constexpr Rect BOX{96, 268, 110, 66};

    void addListeners() {
        for (const auto& book : _books) {
            book->setTouchHandler([this, book](const TouchEvent& e) { onFilesTouched(e, book); });
        }
    }

    void onFilesTouched(const TouchEvent& e, const DisplayPtr& book) {
        if (!_complete) {
            _drag.handle(e, book);
        }
    }

    bool hitsBox(const DisplayPtr& book) const {
        Rect r = book->bounds(this).intersection(BOX);
        return r.width > 0 && r.height > 0;
    }

    void dropInBox(const DisplayPtr& book) {
        playSound("bookHit");
        book->clearTouchHandler();
        _files.push_back(book);
        scope()
            .tween(book, 0.2)
            .moveTo(150, 290)
            .scaleTo(0.4f)
            .fadeTo(0)
            .ease(Ease::Linear)
            .onComplete([this] { checkSolution(); });
    }

    void checkSolution() {
        if (_complete || _files.size() < _books.size()) {
            return;
        }
        bool right = true;
        for (std::size_t i = 0; i < _books.size(); ++i) {
            right = right && _files[i] == _books[i];
        }
        if (right) {
            _complete = true;
            openDoorsAfter(200ms, false);
            return;
        }
        playSound("fail", 350);
        returnAllAndRestart(scope(), _books, STARTS, 0.3, [this] { reset(); });
    }

    void reset() {
        if (_complete) {
            return; // a skip during the return leaves the shelves empty
        }
        _files.clear();
        addListeners();
    }

    // The shelves without books, wherever the books were: on a shelf, in a hand, sinking or flying back.
    void cuickComplete() override {
        _complete = true;
        for (const auto& book : _books) {
            book->clearTouchHandler();
            scope().killTweensOf(book);
            book->setVisible(false);
        }
    }

    std::array<std::shared_ptr<Image>, 6> _books;
    std::vector<DisplayPtr> _files; // in the order they went into the crate
    bool _complete = false;
    ZoomDrag _drag{*this,
                   {.zoom = 1.2f,
                    .zoomTime = 0.1,
                    .hits = [this](const DisplayPtr& book) { return hitsBox(book); },
                    .onHit = [this](const DisplayPtr& book) { dropInBox(book); },
                    .zoomOutTime = 0.1}};
};

QM_REGISTER_DOOR(51, Level51)
