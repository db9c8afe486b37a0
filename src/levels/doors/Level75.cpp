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

/// A wood at dusk with a little house in a tree stump, and six toadstools on the moss, each cap with its
/// own count of white spots. The signboard over the house numbers them by their spots from one to six:
/// the toadstools go in that way. With all six in, a wrong order sends every one back.
class Level75 final : public DoorShell {
public:
    Level75() : DoorShell(75) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .opaque = true});
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto item = make<Image>(Assets::texture("item" + std::to_string(i + 1) + "_75"));
            item->setPosition(STARTS[i].x, STARTS[i].y);
            addChild(item);
            _items[i] = item;
        }
        addListeners();
        ALevel::initialize();
    }

private:
    // Toadstools with one to six spots.
    static constexpr std::array<Point, 6> STARTS{
        {{280, 255}, {184, 305}, {229, 243}, {-8, 198}, {265, 302}, {133, 268}}};
    static constexpr Rect DOORWAY{61, 285, 25, 35};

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

    bool inDoorway(const DisplayPtr& item) const {
        Rect r = item->bounds(this).intersection(DOORWAY);
        return r.width > 0 && r.height > 0;
    }

    void dropInHouse(const DisplayPtr& item) {
        playSound("bookHit");
        item->clearTouchHandler();
        ++_step;
        _clicks.push_back(item);
        sinkInto(scope(), item, {70, 300});
        if (_step == 6) {
            checkSolution();
        }
    }

    void checkSolution() {
        if (std::equal(_clicks.begin(), _clicks.end(), _items.begin(), _items.end())) {
            playSound("sharpTick", 400);
            cuickComplete();
            openDoorsAfter(200ms);
            return;
        }
        playSound("fail", 350);
        _step = 0;
        _clicks.clear();
        returnAllAndRestart(scope(), _items, STARTS, 0.3, [this] {
            if (!_complete) {
                addListeners();
            }
        });
    }

    // No toadstools left, wherever they were: lying, in a hand, sinking or flying back.
    void cuickComplete() override {
        _complete = true;
        for (const auto& item : _items) {
            item->clearTouchHandler();
            scope().killTweensOf(item);
            item->setVisible(false);
        }
    }

    std::array<std::shared_ptr<Image>, 6> _items;
    std::vector<DisplayPtr> _clicks; // what went into the house, in order
    int _step = 0;
    bool _complete = false;
    ZoomDrag _drag{*this,
                   {.zoom = 1.2f,
                    .zoomTime = 0.1,
                    .hits = [this](const DisplayPtr& item) { return inDoorway(item); },
                    .onHit = [this](const DisplayPtr& item) { dropInHouse(item); },
                    .zoomOutTime = 0.1}};
};

QM_REGISTER_DOOR(75, Level75)
