#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <string>

using namespace qm;

/// A glasshouse: eight counters on the leaves, each counting up a step a tap from 0 to 9 and round
/// again. Beside each counter a small brass sign names a thing on the wall at its side, at its height;
/// set each counter to the number of parts that thing has, and the door opens.
class Level45 final : public DoorShell {
public:
    Level45() : DoorShell(45) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        // One clear texture serves every counter, up and down: only the white digit shows, over the
        // window that is painted on the leaves.
        Pixels clear{DIGIT_W, DIGIT_H, std::vector<std::uint8_t>(std::size_t{DIGIT_W} * DIGIT_H * 4, 0)};
        _digitTexture =
            Texture::whole(std::make_shared<GpuTexture>(Engine::current().device().renderer(), clear), 1);
        for (std::size_t i = 0; i < _btns.size(); ++i) {
            auto btn = make<Button>(_digitTexture, _digitTexture);
            btn->setLabel("0", "colfaxMedium", 18, 0xFFFFFF, {0, 0, DIGIT_W, DIGIT_H});
            btn->setPosition(i < 4 ? 118 : 174, ROWS[i % 4]);
            btn->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onBtnTouched(i);
                }
            });
            addChild(btn);
            _btns[i] = btn;
        }
        ALevel::initialize();
    }

    void destroy() override {
        for (const auto& btn : _btns) {
            btn->removeFromParent();
        }
        _btns = {};
        _digitTexture.reset();
        DoorShell::destroy();
    }

private:
    static constexpr int DIGIT_W = 34, DIGIT_H = 33;
    static constexpr std::array<float, 4> ROWS{109, 147, 184, 221};
    static constexpr std::array<const char*, 8> ANSWER{"5", "2", "4", "5", "4", "8", "2", "3"};

    void onBtnTouched(std::size_t i) {
        playSound("btnClick");
        TextField& label = *_btns[i]->label();
        label.setText(std::to_string((std::stoi(label.text()) + 1) % 10));
        for (std::size_t k = 0; k < _btns.size(); ++k) {
            if (_btns[k]->label()->text() != ANSWER[k]) {
                return;
            }
        }
        detachDigits();
        scope().tween(std::vector<DisplayPtr>(_btns.begin(), _btns.end()), 0.3).fadeTo(0).ease(Ease::Linear);
        openDoorsAfter(300ms, false);
    }

    void detachDigits() {
        for (const auto& btn : _btns) {
            btn->clearTouchHandler();
        }
    }

    // A skip hides the counters, whatever they read.
    void cuickComplete() override {
        detachDigits();
        for (const auto& btn : _btns) {
            btn->setVisible(false);
        }
    }

    TexturePtr _digitTexture;
    std::array<std::shared_ptr<Button>, 8> _btns;
};

QM_REGISTER_DOOR(45, Level45)
