#include "Assets.h"
#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <algorithm>
#include <array>
#include <string>

using namespace qm;

/// A bakery whose door hides behind a tiled picture of a windmill in the wheat, sixteen tiles each
/// turned a random quarter turn. A tap turns a tile a quarter clockwise; when every tile stands upright
/// the picture is gone and the door opens. The tiles keep no counter: their drawn turns are the state.
class Level57 final : public DoorShell {
public:
    Level57() : DoorShell(57) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (std::size_t k = 0; k < _tiles.size(); ++k) {
            auto tile = make<Image>(Assets::texture("p" + std::to_string(k + 1) + "_57"));
            tile->setPivot(tile->width() / 2, tile->height() / 2);
            auto column = static_cast<float>(k % 4), row = static_cast<float>(k / 4);
            tile->setPosition(61 + 66 * column, 67 + 66 * row);
            tile->setRotation(static_cast<float>((Engine::current().randomInt(0, 3) - 1) * 90));
            addChild(tile);
            _tiles[k] = tile;
            listen(k);
        }
        ALevel::initialize();
    }

private:
    void listen(std::size_t k) {
        _tiles[k]->setTouchHandler([this, k](const TouchEvent& e) {
            if (e.began()) {
                onItemTouched(k);
            }
        });
    }

    void onItemTouched(std::size_t k) {
        const auto& tile = _tiles[k];
        playSound("btnClick");
        // Over the rest of the picture while it turns, and there it stays.
        moveToLayer(tile, layerOf(_topBg.get()) - 1);
        tile->clearTouchHandler();
        scope().tween(tile, 0.4).scaleTo(1.3f).ease(Ease::Linear).repeat(1, true);
        // Quarter steps land exactly on -90, 0, 90 and 180, which the display keeps its turns within; the
        // tween runs on from the drawn turn, clockwise.
        float target = StepDial::forwardFrom(tile->rotation(), tile->rotation() + 90);
        scope().tween(tile, 0.8).to(Prop::Rotation, target).onComplete([this, k] {
            if (_done) {
                return;
            }
            listen(k);
            checkSolution();
        });
    }

    // A tile still turning has no listener, and fails.
    void checkSolution() {
        if (std::all_of(_tiles.begin(), _tiles.end(),
                        [](const auto& t) { return t->hasTouchHandler() && t->rotation() == 0; })) {
            cuickComplete();
            openDoorsAfter(100ms);
        }
    }

    // The bare door: the picture is gone whatever its turns were.
    void cuickComplete() override {
        _done = true;
        for (const auto& tile : _tiles) {
            tile->clearTouchHandler();
            tile->setVisible(false);
        }
    }

    std::array<std::shared_ptr<Image>, 16> _tiles;
    bool _done = false; // solved or skipped: a turn ending now changes nothing
};

QM_REGISTER_DOOR(57, Level57)
