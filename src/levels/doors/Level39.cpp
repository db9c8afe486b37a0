#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>
#include <cmath>
#include <string>

using namespace qm;

/// A ship's cabin whose traveller has left six landmark photographs lying on the deck. Each empty frame
/// on the walls holds one landmark's outline; a photograph dragged onto its own frame stays there, and
/// with all six hung the door opens.
class Level39 final : public DoorShell {
public:
    Level39() : DoorShell(39) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto item = make<Image>(Assets::texture("item" + std::to_string(i + 1) + "_39"));
            item->setPivot(item->width() / 2, item->height() / 2);
            item->setPosition(STARTS[i].x, STARTS[i].y);
            item->setTouchHandler([this, i](const TouchEvent& e) { _drag.handle(e, _items[i]); });
            addChild(item);
            _items[i] = item;
        }
        ALevel::initialize();
    }

private:
    static constexpr std::array<Point, 6> STARTS{
        {{97, 241}, {236, 282}, {97, 313}, {45, 293}, {149, 252}, {202, 329}}};
    static constexpr std::array<Point, 6> SPOTS{
        {{45, 90}, {45, 159}, {45, 227}, {277, 90}, {279, 159}, {279, 227}}};
    // Where a skip hangs them: picture 4 two points right of where a drop puts it.
    static constexpr std::array<Point, 6> SKIP_PLACES{
        {{45, 90}, {45, 159}, {45, 227}, {279, 90}, {279, 159}, {279, 227}}};
    static constexpr float CATCH = 15;

    std::size_t indexOf(const DisplayPtr& piece) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i] == piece) {
                return i;
            }
        }
        return _items.size();
    }

    bool hits(const DisplayPtr& piece) const {
        Point spot = SPOTS[indexOf(piece)];
        return std::fabs(piece->x() - spot.x) <= CATCH && std::fabs(piece->y() - spot.y) <= CATCH;
    }

    void onHit(const DisplayPtr& piece) {
        playSound("mailbox");
        piece->clearTouchHandler();
        std::size_t i = indexOf(piece);
        _placed[i] = true;
        Point spot = SPOTS[i];
        scope().tween(piece, 0.3).moveTo(spot.x, spot.y).scaleTo(0.8f).ease(Ease::QuadOut);
        if (++_step == static_cast<int>(_items.size())) {
            openDoorsAfter(200ms, false);
        }
    }

    // Every photograph hangs in its frame at once: those already placed at their placed size, the others
    // at their own (one still held or shrinking is set straight).
    void cuickComplete() override {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            _items[i]->clearTouchHandler();
            scope().killTweensOf(_items[i]);
            _items[i]->setScale(_placed[i] ? 0.8f : 1.0f);
            _items[i]->setPosition(SKIP_PLACES[i].x, SKIP_PLACES[i].y);
        }
    }

    std::array<std::shared_ptr<Image>, 6> _items;
    std::array<bool, 6> _placed{};
    int _step = 0;
    ZoomDrag _drag{*this,
                   {.zoom = 1.2f,
                    .zoomTime = 0.1,
                    .hits = [this](const DisplayPtr& piece) { return hits(piece); },
                    .onHit = [this](const DisplayPtr& piece) { onHit(piece); }}};
};

QM_REGISTER_DOOR(39, Level39)
