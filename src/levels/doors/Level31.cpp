#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <string>
#include <vector>

using namespace qm;

/// A theatre stage with eight coloured lamps that are switches: two on each side of the back door and four
/// footlights. The playbill by the door shows which of them burn for tonight's show.
class Level31 final : public DoorShell {
public:
    Level31() : DoorShell(31) {}

    void initialize() override {
        buildDoorShell({.left = {104, 106}, .rightYOffset = -1});
        ALevel::initialize();
        // The lamps are laid among the heads-up display, just below the hint button: above the bars, the
        // slots and the coin display, under the hint and skip buttons and the fade cover.
        for (std::size_t i = 0; i < LAMPS.size(); ++i) {
            const Lamp& lamp = LAMPS[i];
            for (bool on : {true, false}) {
                auto image = make<Image>(Assets::texture(std::string(lamp.colour) + (on ? "On31" : "Off31")));
                image->setPosition(lamp.at.x, lamp.at.y);
                image->setVisible(on);
                image->setTouchHandler([this, i](const TouchEvent& e) {
                    if (e.began()) {
                        onSwitchTouched(i);
                    }
                });
                addChildAt(image, layerOf(_skipBtn.get()) - 1);
                (on ? _on : _off)[i] = image;
            }
        }
    }

private:
    struct Lamp {
        const char* colour{};
        Point at;
    };
    static constexpr std::array<Lamp, 8> LAMPS{{
        {"red", {22, 117}},
        {"green", {61, 156}},
        {"yellow", {245, 156}},
        {"blue", {283, 117}},
        {"red", {56, 297}},
        {"green", {122, 297}},
        {"yellow", {187, 297}},
        {"blue", {252, 297}},
    }};
    // The green lamp left of the door and the red footlight are out; the rest burn.
    static constexpr std::array<bool, 8> ANSWER{true, false, true, true, false, true, true, true};

    void onSwitchTouched(std::size_t i) {
        playSound("btnClick");
        show(i, _lamps.flip(i));
        if (_lamps.solved()) {
            openDoorsAfter(300ms);
        }
    }

    void show(std::size_t i, bool on) {
        _on[i]->setVisible(on);
        _off[i]->setVisible(!on);
    }

    void cuickComplete() override {
        for (std::size_t i = 0; i < LAMPS.size(); ++i) {
            _on[i]->clearTouchHandler();
            _off[i]->clearTouchHandler();
            show(i, ANSWER[i]);
        }
    }

    std::array<std::shared_ptr<Image>, 8> _on, _off;
    TogglePattern _lamps{std::vector<bool>(8, true), std::vector<bool>(ANSWER.begin(), ANSWER.end())};
};

QM_REGISTER_DOOR(31, Level31)
