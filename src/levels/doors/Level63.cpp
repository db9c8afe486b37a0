#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"
#include "levels/mechanisms/Motion.h"

#include <array>

using namespace qm;

/// A clock tower's works behind an iron hatch in the door, and eight spare cogs on two racks. A shake,
/// like the ringing alarm clock's, knocks the hatch open on the works, and the opening at once closes
/// like an iris: in five seconds it is shut. All eight cogs fed in before then open the door; a hatch
/// that shuts first keeps what it swallowed, and the next shake sets every cog back on its rack.
class Level63 final : public DoorShell {
public:
    Level63() : DoorShell(63) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _hole = make<Image>(Assets::texture("hole63"));
        _hole->setPivot(_hole->width() / 2, _hole->height() / 2);
        _hole->setPosition(HOLE.x + _hole->width() / 2, HOLE.y + _hole->height() / 2);
        _hole->setVisible(false);
        addChild(_hole);
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto disc = make<Image>(Assets::texture("circle63"));
            disc->setPosition(HOMES[i].x, HOMES[i].y);
            addChild(disc);
            _items[i] = disc;
            listenToDrag(i);
        }
        listenForShake();
        ALevel::initialize();
    }

private:
    static constexpr Point HOLE{115, 135};
    static constexpr Point SWALLOWED{156, 176}; // where a fed cog shrinks away, the hole's middle
    static constexpr std::array<Point, 8> HOMES{
        {{25, 95}, {25, 160}, {25, 225}, {25, 290}, {256, 95}, {256, 160}, {256, 225}, {256, 290}}};

    void listenToDrag(std::size_t i) {
        _items[i]->setTouchHandler([this, i](const TouchEvent& e) { _drag.handle(e, _items[i]); });
    }

    void listenForShake() {
        _shake.listen(scope(), [this] { accelerometerUpdateHandler(); });
    }

    void accelerometerUpdateHandler() {
        playSound("knock", 300);
        for (std::size_t i = 0; i < _items.size(); ++i) {
            const auto& disc = _items[i];
            scope().killTweensOf(disc);
            disc->setPosition(HOMES[i].x, HOMES[i].y);
            disc->setVisible(true);
            disc->setAlpha(1);
            disc->setScale(1);
            listenToDrag(i);
        }
        _hole->setScale(1);
        _hole->setPosition(HOLE.x + _hole->width() / 2, HOLE.y + _hole->height() / 2);
        _hole->setVisible(true);
        scope().tween(_hole, 5).scaleTo(0.1f).ease(Ease::Linear).onComplete([this] {
            _hole->setVisible(false);
            playSound("fail", 350);
            _started = false;
            _step = 0;
            listenForShake();
        });
        _step = 0;
        _started = true;
    }

    bool hits(const DisplayPtr& disc) const {
        Rect overlap = disc->bounds(this).intersection(_hole->bounds(this));
        return _started && overlap.width > 0 && overlap.height > 0;
    }

    void onHit(const DisplayPtr& disc) {
        playSound("mailbox");
        disc->clearTouchHandler();
        sinkInto(scope(), disc, SWALLOWED);
        if (++_step == static_cast<int>(_items.size())) {
            playSound("sharpTick", 400);
            openDoorsAfter(200ms);
        }
    }

    // A cog that misses, or finds no hatch open, glides back onto its peg.
    void onMiss(const DisplayPtr& disc) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i] == disc) {
                disc->setVisible(true);
                scope()
                    .tween(disc, 0.2)
                    .moveTo(HOMES[i].x, HOMES[i].y)
                    .scaleTo(1)
                    .to(Prop::Alpha, 1)
                    .ease(Ease::Linear);
            }
        }
    }

    // The door with no cogs left and the hatch shut; the shut hatch plays no failure.
    void cuickComplete() override {
        _shake.stop();
        scope().killTweensOf(_hole);
        _started = false;
        _hole->setVisible(false);
        for (const auto& disc : _items) {
            disc->clearTouchHandler();
            scope().killTweensOf(disc);
            disc->setVisible(false);
        }
    }

    std::shared_ptr<Image> _hole;
    std::array<std::shared_ptr<Image>, 8> _items;
    ShakeListener _shake{1};
    bool _started = false;
    int _step = 0; // cogs fed into the open hatch
    ZoomDrag _drag{*this,
                   {.zoom = 1.2f,
                    .zoomTime = 0.1,
                    .hits = [this](const DisplayPtr& disc) { return hits(disc); },
                    .onHit = [this](const DisplayPtr& disc) { onHit(disc); },
                    .onMiss = [this](const DisplayPtr& disc) { onMiss(disc); }}};
};

QM_REGISTER_DOOR(63, Level63)
