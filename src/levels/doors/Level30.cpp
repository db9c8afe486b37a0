#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>

using namespace qm;

/// A gallery door with a painting hung in front of it on a rail, and a column of four grey tiles on either
/// side. The painting slides aside to show the paint samples on the leaves; each tap turns a tile on
/// through green, yellow, red and blue, and the tiles set as the samples show open the door.
class Level30 final : public DoorShell {
public:
    Level30() : DoorShell(30) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (std::size_t i = 0; i < _btns.size(); ++i) {
            auto btn = make<Quad>(39, 39, GREY);
            btn->setPosition(i < 4 ? 21 : 255.5f, ROWS[i % 4]);
            btn->setTouchHandler([this, i](const TouchEvent& e) { onBtnTouched(e, i); });
            addChild(btn);
            _btns[i] = btn;
        }
        _panel = make<Image>(Assets::texture("panel30"));
        _panel->setPosition(77, 65);
        _panel->setTouchHandler([this](const TouchEvent& e) { onPanelTouched(e); });
        addChild(_panel);
        _slide = AxisDrag(AxisDrag::Axis::X, std::pair<float, float>{0, 320 - _panel->width()});
        ALevel::initialize();
    }

private:
    static constexpr std::uint32_t GREY = 0xBEB9C0;
    // Grey at first, then round and round: green, yellow, red, blue.
    static constexpr std::array<std::uint32_t, 5> COLOURS{GREY, 0x7FD63C, 0xCBD84F, 0xD14247, 0x3CA8D2};
    static constexpr std::array<float, 4> ROWS{71, 120, 168, 217};

    void onBtnTouched(const TouchEvent& e, std::size_t i) {
        if (!e.began()) {
            return;
        }
        playSound("btnClick");
        _btns[i]->setColor(COLOURS[static_cast<std::size_t>(_clicks.step(i))]);
        if (_clicks.solved()) {
            stopInput();
            scope().tween(_panel, 0.3).fadeTo(0).ease(Ease::QuadOut);
            openDoorsAfter(300ms, false);
        }
    }

    void onPanelTouched(const TouchEvent& e) { _slide.handle(e, *_panel, *this); }

    void stopInput() {
        _panel->clearTouchHandler();
        for (const auto& btn : _btns) {
            btn->clearTouchHandler();
        }
    }

    // The tiles keep their colours; the painting is gone.
    void cuickComplete() override {
        stopInput();
        scope().killTweensOf(_panel);
        _panel->setVisible(false);
    }

    std::array<std::shared_ptr<Quad>, 8> _btns;
    std::shared_ptr<Image> _panel;
    AxisDrag _slide{AxisDrag::Axis::X};
    TapCycle _clicks{{4, 4, 4, 4, 4, 4, 4, 4}, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 4, 3, 2, 1}, 1};
};

QM_REGISTER_DOOR(30, Level30)
