#include "Assets.h"
#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

using namespace qm;

/// A snowy yard where a snowman lies in pieces: the body behind the left tree, the head behind the right
/// one, the carrot nose in the snow. Each tap hops a piece on to its next point; after four hops each
/// stands in the finished snowman beside the gate, built from the bottom up.
class Level28 final : public DoorShell {
public:
    Level28() : DoorShell(28) {}

    void initialize() override {
        buildDoorShell({.left = {105, 105}, .rightLeaf = ShellLayout::RightLeaf::Overlapping});
        auto add = [this](const std::string& texture, Point at) {
            auto image = make<Image>(Assets::texture(texture));
            image->setPosition(at.x, at.y);
            addChild(image);
            return image;
        };
        _parts[BODY] = add("body28", {-33, 225});
        add("tree1_28", {0, 214}); // no handler, but it takes the touches on the body behind it
        _parts[HEAD] = add("head28", {217, 271});
        add("tree2_28", {232, 87});
        _parts[NOSE] = add("nose28", {200, 263});
        // The tally board on the fence has a row of four rings for each piece; a snowball fills the next
        // one at each hop, so the rings show how far each piece has come.
        auto pip = Assets::texture("pip28");
        for (std::size_t i = 0; i < _pips.size(); ++i) {
            for (std::size_t hop = 0; hop < _pips[i].size(); ++hop) {
                auto& image = _pips[i][hop];
                image = make<Image>(pip);
                image->setPivot(pip->width() / 2, pip->height() / 2);
                image->setPosition(41 + 14 * static_cast<float>(hop), 112 + 27 * static_cast<float>(i));
                image->setAlpha(0);
                image->setVisible(false);
                image->setTouchable(false);
                addChild(image);
            }
        }
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            listen(i);
        }
        ALevel::initialize();
    }

private:
    static constexpr std::size_t BODY = 0, HEAD = 1, NOSE = 2;

    void listen(std::size_t i) {
        _parts[i]->setTouchHandler([this, i](const TouchEvent& e) { onPartTouched(e, i); });
    }

    void onPartTouched(const TouchEvent& e, std::size_t i) {
        if (!e.began()) {
            return;
        }
        const auto& part = _parts[i];
        // Over the rest of the scene and most of the heads-up display, so the latest tapped lies on top.
        moveToLayer(part, layerOf(_skipBtn.get()) - 1);
        // The snowman is built from the bottom up: a piece takes its last hop only once the piece below
        // it has started its own.
        if (i != BODY && _hops.hops(i) == 3 && _hops.hops(i - 1) != 4) {
            shiver(i);
            return;
        }
        part->clearTouchHandler();
        stopShiver(i);
        fillPip(i, _hops.hops(i));
        _hops.hop(i, part, [this, i] {
            if (!_hops.done(i)) {
                listen(i);
            }
        });
        if (_hops.allDone()) {
            openDoorsAfter(1000ms, false);
        }
    }

    /// A piece that may not take its last hop yet shivers where it lies, so the tap is seen to land; it
    /// keeps its handler, and a tap while it shivers lets it shiver on.
    void shiver(std::size_t i) {
        Shiver& s = _shivers[i];
        if (s.tween.running()) {
            return;
        }
        Image* part = _parts[i].get();
        const float x = s.restX = part->x();
        Tween& t = scope()
                       .tween(_parts[i], 0.3)
                       .value(0, 1,
                              [part, x](float v) {
                                  part->setX(x + 2.5f * std::sin(v * 6 * std::numbers::pi_v<float>));
                              })
                       .onComplete([part, x] { part->setX(x); });
        s.tween = Engine::current().tweens().handleOf(t);
    }

    /// Ends a shiver at once, the piece back where it lay.
    void stopShiver(std::size_t i) {
        Shiver& s = _shivers[i];
        if (s.tween.running()) {
            s.tween.stop();
            _parts[i]->setX(s.restX);
        }
    }

    void fillPip(std::size_t part, int hop) {
        const auto& image = _pips.at(part).at(static_cast<std::size_t>(hop));
        image->setScale(1.8f);
        scope().tween(image, 0.25).scaleTo(1).fadeTo(1).ease(Ease::QuadOut);
    }

    void cuickComplete() override {
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            _parts[i]->clearTouchHandler();
            stopShiver(i);
            _hops.finish(i, _parts[i]);
            for (const auto& image : _pips[i]) {
                scope().killTweensOf(image);
                image->setScale(1);
                image->setAlpha(1);
                image->setVisible(true);
            }
        }
    }

    std::array<std::shared_ptr<Image>, 3> _parts;
    struct Shiver {
        TweenHandle tween;
        float restX = 0;
    };
    std::array<Shiver, 3> _shivers;
    std::array<std::array<std::shared_ptr<Image>, 4>, 3> _pips;
    WaypointHops _hops{scope(),
                       {
                           {{192, 285}, {55, 221}, {-23, 289}, {27, 242}},
                           {{131, 211}, {71, 287}, {154, 263}, {37, 193}},
                           {{59, 175}, {140, 318}, {240, 253}, {70, 217}},
                       }};
};

QM_REGISTER_DOOR(28, Level28)
