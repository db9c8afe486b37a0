#include "Assets.h"
#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <memory>
#include <vector>

using namespace qm;

/// A cathedral's side chapel. Nine stars are set into the oak leaves, all dark; a tap lights one or puts it
/// out. A stone button slides down a groove on the wall beside four carved panels of stars: pressed with
/// the stars lit as the panel beside it shows, it slides down to the next; at the last panel it opens
/// the door. A press that does not match changes nothing.
class Level78 final : public DoorShell {
public:
    Level78() : DoorShell(78) {}

    void initialize() override {
        buildDoorShell({.left = {104, 104}, .opaque = true});
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto star = make<Image>(Assets::texture("star78"));
            star->setPosition(COLUMNS[i % 3], ROWS[i / 3]);
            star->setAlpha(0);
            star->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(i);
                }
            });
            addChild(star);
            _items[i] = star;
        }
        _btn = make<Image>(Assets::texture("btn78"));
        _btn->setPosition(35, STOPS[0]);
        _btn->setTouchHandler([this](const TouchEvent& e) {
            if (e.began()) {
                onBtnTouched();
            }
        });
        addChild(_btn);
        ALevel::initialize();
    }

    void destroy() override {
        if (_sliding) {
            Engine::current().sounds().stop("stoneSliding");
        }
        DoorShell::destroy();
    }

private:
    using Stars = std::array<bool, 9>;
    static constexpr std::array<float, 3> COLUMNS{113, 145.5f, 180};
    static constexpr std::array<float, 3> ROWS{122, 167, 212.5f};
    // The button's height at each stage: beside the first panel, then beside each later one.
    static constexpr std::array<float, 4> STOPS{110, 143, 180, 217};

    void onItemTouched(std::size_t i) {
        playSound("itemUsed");
        _items[i]->setAlpha(_items[i]->alpha() == 0 ? 1 : 0);
    }

    void onBtnTouched() {
        playSound("btnClick");
        Stars now{};
        for (std::size_t i = 0; i < _items.size(); ++i) {
            now[i] = _items[i]->alpha() == 1;
        }
        switch (_panels.check(now)) {
        case Panels::Result::Advanced:
            slideTo(STOPS[_panels.step()]);
            break;
        case Panels::Result::Solved:
            playSound("sharpTick", 400);
            cuickComplete();
            openDoorsAfter(300ms);
            break;
        case Panels::Result::Missed:
            break;
        }
    }

    // The grinding lasts as long as the slide; a press that advances during a slide carries it on.
    void slideTo(float y) {
        playSound("stoneSliding", 2000);
        _sliding = true;
        scope().tween(_btn, 1).to(Prop::Y, y).ease(Ease::QuadOut).onComplete([this] {
            _sliding = false;
            Engine::current().sounds().stop("stoneSliding");
        });
    }

    // The stars fade out; the button stays at the stage reached and finishes a slide under way.
    void cuickComplete() override {
        _btn->clearTouchHandler();
        for (const auto& star : _items) {
            star->clearTouchHandler();
            scope().tween(star, 0.3).fadeTo(0).ease(Ease::Linear);
        }
    }

    using Panels = StagedConfirm<Stars>;
    std::array<std::shared_ptr<Image>, 9> _items;
    std::shared_ptr<Image> _btn;
    bool _sliding = false;
    Panels _panels{{
                       {1, 1, 0, 0, 0, 0, 1, 0, 1},
                       {0, 1, 0, 0, 1, 0, 0, 1, 0},
                       {1, 0, 1, 1, 0, 1, 1, 0, 1},
                       {1, 1, 1, 0, 0, 0, 0, 0, 0},
                   },
                   Panels::OnMiss::Keep};
};

QM_REGISTER_DOOR(78, Level78)
