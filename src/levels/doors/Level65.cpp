#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"
#include "levels/mechanisms/Motion.h"

#include <array>
#include <cmath>
#include <string>

using namespace qm;

/// The bell chamber of a clock tower, where the clockmaker keeps six spare parts on two shadow boards.
/// Shaken hard, twice, the phone throws them all to the floor; each dragged back onto its own
/// outline snaps into place, and with all six back the door opens. The parts hang in front of everything,
/// the fade cover too, until the door is solved or skipped.
class Level65 final : public DoorShell {
public:
    Level65() : DoorShell(65) {}

    void initialize() override {
        buildDoorShell({.left = {105, 104},
                        .rightLeaf = ShellLayout::RightLeaf::Overlapping,
                        .arrowY = 160,
                        .opaque = true});
        _shakes.listen(scope(), [this] { accelerometerUpdateHandler(); });
        ALevel::initialize();
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto part = make<Image>(Assets::texture("item" + std::to_string(i + 1) + "_65"));
            part->setPosition(HOMES[i].x, HOMES[i].y);
            addChild(part);
            _items[i] = part;
        }
    }

private:
    static constexpr std::array<Point, 6> HOMES{
        {{18, 78}, {18, 145}, {18, 207}, {257, 78}, {257, 145}, {257, 207}}};
    static constexpr std::array<Point, 6> FLOOR{
        {{250, 269}, {79, 269}, {122, 290}, {36, 290}, {165, 269}, {208, 290}}};
    static constexpr float CATCH = 10;

    void accelerometerUpdateHandler() {
        playSound("sharpTick", 400);
        for (std::size_t i = 0; i < _items.size(); ++i) {
            Tween& fall = scope().tween(_items[i], 0.4).moveTo(FLOOR[i].x, FLOOR[i].y);
            if (i + 1 == _items.size()) {
                fall.onComplete([this] { letPartsBeDragged(); });
            }
        }
    }

    // All six at once, once the last has landed.
    void letPartsBeDragged() {
        for (auto& item : _items) {
            item->setTouchHandler([this, &item](const TouchEvent& e) { _drag.handle(e, item); });
        }
    }

    std::size_t indexOf(const DisplayPtr& part) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i] == part) {
                return i;
            }
        }
        return _items.size();
    }

    // The enlarged part's top left against its own place: a part let go squarely on its outline is in.
    bool hits(const DisplayPtr& part) const {
        Point home = HOMES[indexOf(part)];
        return std::fabs(part->x() - home.x) < CATCH && std::fabs(part->y() - home.y) < CATCH;
    }

    void onHit(const DisplayPtr& part) {
        Point home = HOMES[indexOf(part)];
        scope().tween(part, 0.2).moveTo(home.x, home.y).scaleTo(1);
        part->clearTouchHandler();
        playSound("bookHit");
        if (++_step == static_cast<int>(_items.size())) {
            openDoorsAfter(200ms);
        }
    }

    // Every part on its outline, under the fade cover, and nothing left to shake or drag.
    void cuickComplete() override {
        _shakes.stop();
        for (std::size_t i = 0; i < _items.size(); ++i) {
            const auto& part = _items[i];
            part->clearTouchHandler();
            scope().killTweensOf(part);
            part->setScale(1);
            part->setPosition(HOMES[i].x, HOMES[i].y);
            moveToLayer(part, layerOf(_skipBtn.get()) - 1);
        }
    }

    std::array<std::shared_ptr<Image>, 6> _items;
    ShakeListener _shakes{2};
    int _step = 0; // parts back in their places
    ZoomDrag _drag{*this,
                   {.zoom = 1.3f,
                    .zoomTime = 0.15,
                    .hits = [this](const DisplayPtr& part) { return hits(part); },
                    .onHit = [this](const DisplayPtr& part) { onHit(part); },
                    .zoomOutTime = 0.15}};
};

QM_REGISTER_DOOR(65, Level65)
