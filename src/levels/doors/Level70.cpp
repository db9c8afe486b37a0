#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <algorithm>
#include <array>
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
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto item = make<Image>(Assets::texture("item" + std::to_string(i + 1) + "_70"));
            item->setPosition(STARTS[i].x, STARTS[i].y);
            addChild(item);
            _items[i] = item;
        }
        addListeners();
        ALevel::initialize();
    }

private:
    // The caterpillar's head, body and tail, then the engine, the coach and the guard's van.
    static constexpr std::array<Point, 6> STARTS{
        {{202, 252}, {148, 292}, {205, 292}, {91, 292}, {91, 251}, {144, 251}}};
    static constexpr Rect LEFT_SPOT{112, 132, 40, 65}, RIGHT_SPOT{172, 132, 40, 65};

    void addListeners() {
        for (const auto& item : _items) {
            item->setTouchHandler([this, item](const TouchEvent& e) { onItemTouched(e, item); });
        }
    }

    void onItemTouched(const TouchEvent& e, const DisplayPtr& item) {
        if (!_complete) {
            _drag.handle(e, item);
        }
    }

    static bool overlaps(const Rect& a, const Rect& b) {
        Rect r = a.intersection(b);
        return r.width > 0 && r.height > 0;
    }

    // The enlarged block against the left hole first, then the right.
    const Rect* spotUnder(const DisplayPtr& item) const {
        Rect r = item->bounds(this);
        return overlaps(r, LEFT_SPOT) ? &LEFT_SPOT : overlaps(r, RIGHT_SPOT) ? &RIGHT_SPOT : nullptr;
    }

    void dropInSpot(const DisplayPtr& item) {
        bool left = spotUnder(item) == &LEFT_SPOT;
        playSound("bookHit");
        item->clearTouchHandler();
        ++_step;
        (left ? _clicks1 : _clicks2).push_back(item);
        Point to = left ? Point{127, 160} : Point{188, 160};
        sinkInto(scope(), item, to);
        if (_step == 6) {
            checkSolution();
        }
    }

    void checkSolution() {
        auto inOrder = [this](const std::vector<DisplayPtr>& got, std::size_t from) {
            return got.size() == 3 && std::equal(got.begin(), got.end(), _items.begin() + from);
        };
        if (inOrder(_clicks1, 0) && inOrder(_clicks2, 3)) {
            playSound("sharpTick", 400);
            cuickComplete();
            openDoorsAfter(200ms);
            return;
        }
        playSound("fail", 350);
        _step = 0;
        _clicks1.clear();
        _clicks2.clear();
        returnAllAndRestart(scope(), _items, STARTS, 0.3, [this] {
            if (!_complete) {
                addListeners();
            }
        });
    }

    // No blocks before the door, wherever they were: lying, in a hand, sinking or flying back.
    void cuickComplete() override {
        _complete = true;
        for (const auto& item : _items) {
            item->clearTouchHandler();
            scope().killTweensOf(item);
            item->setVisible(false);
        }
    }

    std::array<std::shared_ptr<Image>, 6> _items;
    std::vector<DisplayPtr> _clicks1, _clicks2; // what went into the left and the right hole, in order
    int _step = 0;
    bool _complete = false;
    ZoomDrag _drag{*this,
                   {.zoom = 1.2f,
                    .zoomTime = 0.1,
                    .hits = [this](const DisplayPtr& item) { return spotUnder(item) != nullptr; },
                    .onHit = [this](const DisplayPtr& item) { dropInSpot(item); },
                    .zoomOutTime = 0.1}};
};

QM_REGISTER_DOOR(70, Level70)
