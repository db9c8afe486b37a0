#include "Assets.h"
#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Pacing.h"

#include <array>
#include <string>

using namespace qm;

/// A circus ring. Four lamps hang from the numbered rigging bar over the doorway, and the ringmaster's
/// board beside it shows a number from 1 to 4 that changes every second; a tap on the board lets the
/// lamp of that number down a notch, and from the second notch back up. The troupe's poster shows how
/// the act wants them hung: the second lamp one notch down, the third two.
class Level81 final : public DoorShell {
public:
    Level81() : DoorShell(81) {}

    void initialize() override {
        buildDoorShell({.left = {100, 104}, .arrowY = 160, .opaque = true});
        // The lamps show only below the bar: the band clips their chains.
        _lampsCnt = make<Container>();
        _lampsCnt->setPosition(0, 67);
        _lampsCnt->setClipRect(Rect{0, 0, static_cast<float>(Assets::realBaseWidth), 131});
        addChild(_lampsCnt);
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto lamp = make<Image>(Assets::texture("lamp81"));
            lamp->setPosition(LAMP_X[i], TOP);
            _lampsCnt->addChild(lamp);
            _items[i] = lamp;
        }
        _tf1 = make<TextField>(41.0f, 41.0f, "1", "candyScript_0", 32.0f, 0xBF006F);
        _tf1->setAlign(HAlign::Center, VAlign::Center);
        _tf1->setPosition(28, 150);
        _tf1->setTouchHandler([this](const TouchEvent& e) {
            if (e.began()) {
                onTfTouched();
            }
        });
        addChild(_tf1);
        _finished = false;
        ALevel::initialize();
    }

    void update(double seconds) override {
        ALevel::update(seconds);
        if (!_finished && _changeIndex.tick()) {
            _tf1->setText(std::to_string(Engine::current().randomInt(1, 4)));
        }
    }

private:
    static constexpr std::array<float, 4> LAMP_X{80, 125, 170, 215};
    static constexpr float TOP = -50, NOTCH = 25;

    // No sound: the lamp's drop is its answer. The lamp is the one the board names at the tap, and the
    // check reads the counters at once, not the lamp still on its way.
    void onTfTouched() {
        if (_finished) {
            return;
        }
        auto i = static_cast<std::size_t>(std::stoi(_tf1->text()) - 1);
        int notch = _steps.step(i);
        scope().tween(_items[i], 0.4).to(Prop::Y, TOP + NOTCH * static_cast<float>(notch));
        if (_steps.solved()) {
            cuickComplete();
            playSound("levelCompleted", 250);
            openDoorsAfter(200ms);
        }
    }

    // The board stops on the number it shows, and the lamps stay where they hang.
    void cuickComplete() override {
        _finished = true;
        _tf1->clearTouchHandler();
    }

    // The chime belongs to the solving tap, so a skip opens in silence.
    void playOpening() override { slideDoorsOpen(false); }

    std::shared_ptr<Container> _lampsCnt;
    std::array<std::shared_ptr<Image>, 4> _items;
    std::shared_ptr<TextField> _tf1;
    TapCycle _steps{{3, 3, 3, 3}, {0, 0, 0, 0}, {0, 1, 2, 0}};
    FrameCounter _changeIndex{60};
    bool _finished = true;
};

QM_REGISTER_DOOR(81, Level81)
