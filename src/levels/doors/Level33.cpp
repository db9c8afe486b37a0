#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <string>
#include <vector>

using namespace qm;

/// A keypad of nine keys on the leaves. Five sums in Roman numerals stand in a ring round the doorway; read
/// clockwise from the starred one, their results are the code.
class Level33 final : public DoorShell {
public:
    Level33() : DoorShell(33) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        // One clear texture serves every key, up and down: only the digits show, over the keypad that is
        // painted on the leaves.
        Pixels clear{KEY_W, KEY_H, std::vector<std::uint8_t>(std::size_t{KEY_W} * KEY_H * 4, 0)};
        _keyTexture =
            Texture::whole(std::make_shared<GpuTexture>(Engine::current().device().renderer(), clear), 1);
        for (std::size_t i = 0; i < _btns.size(); ++i) {
            auto btn = make<Button>(_keyTexture, _keyTexture);
            btn->setLabel(std::to_string(i + 1), "colfaxMedium", 20, LABEL, {0, 0, KEY_W, KEY_H});
            btn->setPosition(COLUMNS[i % 3], ROWS[i / 3]);
            btn->setTouchHandler([this, i](const TouchEvent& e) { onBtnTouched(e, i); });
            addChild(btn);
            _btns[i] = btn;
        }
        ALevel::initialize();
    }

    // The keys go before the texture that they show.
    void destroy() override {
        for (const auto& btn : _btns) {
            btn->removeFromParent();
        }
        _btns = {};
        _keyTexture.reset();
        DoorShell::destroy();
    }

private:
    static constexpr int KEY_W = 18, KEY_H = 36;
    static constexpr std::array<float, 3> COLUMNS{117, 152, 190};
    static constexpr std::array<float, 3> ROWS{113, 156, 200};
    static constexpr std::uint32_t LABEL = 0xE3E7E7;

    // A key counts when the finger lifts, wherever it lifts; its digit darkens while it is held.
    void onBtnTouched(const TouchEvent& e, std::size_t i) {
        TextField& label = *_btns[i]->label();
        if (e.began()) {
            label.setColor(0x000000);
            return;
        }
        if (!e.ended()) {
            return;
        }
        label.setColor(LABEL);
        playSound("btnClick");
        if (_clicks.push(static_cast<int>(i) + 1)) {
            detachKeys();
            scope()
                .tween(std::vector<DisplayPtr>(_btns.begin(), _btns.end()), 0.3)
                .fadeTo(0)
                .ease(Ease::QuadOut);
            playSound("levelCompleted", 250);
            openDoorsAfter(300ms, false);
        }
    }

    void detachKeys() {
        for (const auto& btn : _btns) {
            btn->clearTouchHandler();
        }
    }

    // The opening sound comes with the solving press, or with the skip.
    void playOpening() override { slideDoorsOpen(false); }

    void cuickComplete() override {
        detachKeys();
        for (const auto& btn : _btns) {
            scope().killTweensOf(btn);
            btn->setVisible(false);
        }
        playSound("levelCompleted", 250);
    }

    TexturePtr _keyTexture;
    std::array<std::shared_ptr<Button>, 9> _btns;
    TapSequenceWindow<int> _clicks{{7, 3, 8, 9, 3}};
};

QM_REGISTER_DOOR(33, Level33)
