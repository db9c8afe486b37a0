#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>

using namespace qm;

/// A gallery lit for a show: three floor lamps, green, blue and red, and a cue button beside the
/// doorway. Each press of the button plays the lamps picked at that moment, and six presses must mix,
/// in order, the six lights on the strip of gels at the left: two lamps a cue.
class Level46 final : public DoorShell {
public:
    Level46() : DoorShell(46) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        auto green = Assets::texture("green46");
        for (std::size_t i = 0; i < LAMPS.size(); ++i) {
            auto lamp = make<Image>(Assets::texture(LAMPS[i].texture));
            // All three take the green picture's size, so they line up whatever their art.
            lamp->setPivot(green->width() / 2, green->height() / 2);
            lamp->setPosition(LAMPS[i].x + green->width() / 2, 265 + green->height() / 2);
            lamp->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(i);
                }
            });
            addChild(lamp);
            _lamps[i] = lamp;
        }
        // A tick over the number of each gel already played; a wrong cue takes them all away.
        auto tick = Assets::texture("tick46");
        for (std::size_t i = 0; i < _ticks.size(); ++i) {
            _ticks[i] = make<Image>(tick);
            _ticks[i]->setPivot(tick->width() / 2, tick->height() / 2);
            _ticks[i]->setPosition(19, 82 + 27 * static_cast<float>(i));
            _ticks[i]->setAlpha(0);
            _ticks[i]->setTouchable(false);
            addChild(_ticks[i]);
        }
        _btn = addHotspot({254, 152}, {42, 58}, [this](const TouchEvent& e) {
            if (e.began()) {
                onBtnTouched();
            }
        });
        ALevel::initialize();
    }

private:
    enum Lamp : unsigned { GREEN = 1, BLUE = 2, RED = 4 };
    struct LampArt {
        const char* texture;
        float x; // left edge
    };
    static constexpr std::array<LampArt, 3> LAMPS{{{"green46", 7}, {"blue46", 123}, {"red46", 237}}};

    void onItemTouched(std::size_t i) {
        unsigned bit = 1u << i;
        _selected ^= bit;
        scope().tween(_lamps[i], 0.3).scaleTo(_selected & bit ? 1.3f : 1.0f).ease(Ease::QuadOut);
    }

    void onBtnTouched() {
        if (_cues.check(_selected) == StagedConfirm<unsigned>::Result::Missed) {
            playSound("fail", 350);
        } else {
            playSound("sharpTick", 400);
        }
        for (const auto& lamp : _lamps) {
            scope().tween(lamp, 0.2).scaleTo(1).ease(Ease::QuadOut);
        }
        _selected = 0;
        showTicks();
        // The lamps and the button stay live until the door opens; a press meanwhile restarts the cues
        // but no longer keeps the door shut.
        if (_cues.step() == 6 && !_solvedTimer) {
            _solvedTimer = scope().after(300ms, [this] {
                cuickComplete();
                openDoors();
            });
        }
    }

    void showTicks() {
        for (std::size_t i = 0; i < _ticks.size(); ++i) {
            bool done = i < _cues.step();
            if (done && _ticks[i]->alpha() == 0) {
                _ticks[i]->setScale(1.6f);
                scope().tween(_ticks[i], 0.2).scaleTo(1).fadeTo(1).ease(Ease::QuadOut);
            } else if (!done) {
                scope().killTweensOf(_ticks[i]);
                _ticks[i]->setAlpha(0);
            }
        }
    }

    void cuickComplete() override {
        for (const auto& lamp : _lamps) {
            lamp->clearTouchHandler();
        }
        _btn->clearTouchHandler();
    }

    std::array<std::shared_ptr<Image>, 3> _lamps;
    std::array<std::shared_ptr<Image>, 6> _ticks;
    std::shared_ptr<Quad> _btn;
    unsigned _selected = 0;
    StagedConfirm<unsigned> _cues{
        {BLUE | RED, GREEN | RED, GREEN | BLUE, BLUE | RED, GREEN | BLUE, GREEN | RED}};
    TimerId _solvedTimer = 0;
};

QM_REGISTER_DOOR(46, Level46)
