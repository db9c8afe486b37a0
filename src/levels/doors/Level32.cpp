#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"

#include <algorithm>
#include <array>

using namespace qm;

/// Five dark lamps that flash when tapped. The door opens only when all five shine at the same moment: quick
/// fingers, or five at once.
class Level32 final : public DoorShell {
public:
    Level32() : DoorShell(32) {}

    void initialize() override {
        buildDoorShell({.left = {105, 104}, .rightLeaf = ShellLayout::RightLeaf::Overlapping});
        for (std::size_t i = 0; i < BULBS.size(); ++i) {
            auto bulb = make<Image>(Assets::texture("bulbUp32"));
            bulb->setPosition(BULBS[i].x, BULBS[i].y);
            bulb->setAlpha(0);
            bulb->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onBulbTouched(i);
                }
            });
            addChild(bulb);
            _bulbs[i] = bulb;
        }
        ALevel::initialize();
    }

    void update(double seconds) override {
        if (!_completed &&
            std::all_of(_bulbs.begin(), _bulbs.end(), [](const auto& b) { return b->alpha() >= LIT; })) {
            _completed = true;
            for (const auto& bulb : _bulbs) {
                bulb->clearTouchHandler();
                scope().killTweensOf(bulb);
                bulb->setAlpha(1);
            }
            openDoorsAfter(200ms, false);
        }
        ALevel::update(seconds);
    }

private:
    static constexpr std::array<Point, 5> BULBS{
        {{11.5f, 80}, {13.5f, 171.5f}, {237, 80}, {239, 171.5f}, {133, 269}}};
    static constexpr float LIT = 0.8f;

    // A flash: up from wherever the lamp is, then down. A new tap takes over a flash under way.
    void onBulbTouched(std::size_t i) {
        scope().tween(_bulbs[i], 0.4).to(Prop::Alpha, 1).ease(Ease::QuartOut).onComplete([this, i] {
            scope().tween(_bulbs[i], 0.4).to(Prop::Alpha, 0).ease(Ease::QuartIn);
        });
    }

    // Flashes under way run out: the lamps end dark.
    void cuickComplete() override {
        for (const auto& bulb : _bulbs) {
            bulb->clearTouchHandler();
        }
    }

    std::array<std::shared_ptr<Image>, 5> _bulbs;
    bool _completed = false;
};

QM_REGISTER_DOOR(32, Level32)
