#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

using namespace qm;

/// A glasshouse with a lamp at the upper right: each tap sends a butterfly on along its trail of
/// flowers, and the last place of every trail is the lamp, where a lit copy of it shows it caught.
class Level19 final : public DoorShell {
public:
    Level19() : DoorShell(19) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (std::size_t i = 0; i < 3; ++i) {
            std::string n = std::to_string(i + 1);
            _caught[i] = make<Image>(Assets::texture("caught19_" + n));
            _caught[i]->setPosition(CAUGHT[i].x, CAUGHT[i].y);
            _caught[i]->setAlpha(0);
            addChild(_caught[i]);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            std::string n = std::to_string(i + 1);
            auto clip = make<MovieClip>(std::vector<TexturePtr>{Assets::texture("butterfly" + n + "_1"),
                                                                Assets::texture("butterfly" + n + "_2")},
                                        FPS[i]);
            clip->setPivot(clip->width() / 2, clip->height() / 2);
            clip->setPosition(STARTS[i].x, STARTS[i].y);
            addChild(clip);
            scope().animate(clip);
            _butterflies[i] = clip;
            listen(i);
        }
        ALevel::initialize();
    }

    /// The bearing in degrees from one point to another (y grows downwards).
    static double getAngle(Point from, Point to) {
        double dx = to.x - from.x, dy = to.y - from.y;
        if (dx == 0 && dy == 0) {
            return 0;
        }
        double a = std::atan(dy / dx) * 180 / std::numbers::pi;
        return dx < 0 ? a + 180 : a;
    }

private:
    static constexpr std::array<Point, 3> STARTS{{{257, 290}, {145, 315}, {77, 270}}};
    static constexpr std::array<float, 3> FPS{7, 9, 8};
    static constexpr Point LAMP{273, 79};
    // Where each butterfly shows, lit, once it is in the lamp: left of the lantern, right of it, below it.
    static constexpr std::array<Point, 3> CAUGHT{{{232, 70}, {284, 70}, {258, 103}}};

    void listen(std::size_t i) {
        _butterflies[i]->setTouchHandler([this, i](const TouchEvent& e) { onButterflyTouched(e, i); });
    }

    void onButterflyTouched(const TouchEvent& e, std::size_t i) {
        if (!e.began()) {
            return;
        }
        const auto& b = _butterflies[i];
        Point next = _hops.nextPoint(i);
        b->clearTouchHandler();
        double facing = getAngle({b->x(), b->y()}, next) + 90;
        if (facing > 180) {
            facing -= 360;
        }
        scope().tween(b, 0.45).to(Prop::Rotation, static_cast<float>(facing));
        _hops.hop(i, b, [this, i] { onLanded(i); });
        if (_hops.allDone()) {
            openDoorsAfter(1000ms, false); // the last one is still on its way into the lamp
        }
    }

    void onLanded(std::size_t i) {
        if (_stopped) {
            return;
        }
        if (!_hops.done(i)) {
            listen(i);
            return;
        }
        scope().tween(_butterflies[i], 0.35).scaleTo(0.2f).to(Prop::Alpha, 0);
        scope().tween(_caught[i], 0.35).to(Prop::Alpha, 1);
    }

    void cuickComplete() override {
        _stopped = true;
        for (const auto& b : _butterflies) {
            b->clearTouchHandler();
            b->setVisible(false);
        }
        // Gone from the room, all three show in the lamp.
        for (const auto& c : _caught) {
            scope().killTweensOf(c);
            c->setAlpha(1);
        }
    }

    /// The butterflies' paths, each ending at the lamp.
    static constexpr std::array<std::array<Point, 4>, 3> PATHS{{
        {{{165, 283}, {31, 188}, {154, 147}, LAMP}},
        {{{256, 233}, {80, 250}, {145, 134}, LAMP}},
        {{{7, 198}, {61, 77}, {145, 108}, LAMP}},
    }};
    static std::vector<std::vector<Point>> paths() {
        std::vector<std::vector<Point>> all;
        all.reserve(PATHS.size());
        for (const auto& p : PATHS) {
            all.emplace_back(p.begin(), p.end());
        }
        return all;
    }

    std::array<std::shared_ptr<MovieClip>, 3> _butterflies;
    std::array<std::shared_ptr<Image>, 3> _caught; // the caught look at the lamp, one per butterfly
    WaypointHops _hops{scope(), paths()};
    bool _stopped = false;
};

QM_REGISTER_DOOR(19, Level19)
