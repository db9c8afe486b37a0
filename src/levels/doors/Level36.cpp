#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Pacing.h"

#include <array>
#include <string>

using namespace qm;

/// A gallery with eight paintings on its walls and a projector that shows them one after another on
/// the door, always in the same round. Tapping the paintings in that round, from any of them, opens it.
class Level36 final : public DoorShell {
public:
    Level36() : DoorShell(36) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto item = make<Image>(Assets::texture("item" + std::to_string(i + 1) + "_36"));
            item->setPivot(item->width() / 2, item->height() / 2);
            item->setPosition(CENTRES[i].x, CENTRES[i].y);
            addChild(item);
            _items[i] = item;
        }
        listen(true);
        _started = true;
        ALevel::initialize();
    }

    void update(double seconds) override {
        if (_started && _interval.tick()) {
            showNext();
        }
        ALevel::update(seconds);
    }

private:
    static constexpr std::array<Point, 8> CENTRES{{{48.25f, 90.25f},
                                                   {48.25f, 138.25f},
                                                   {48.25f, 185.25f},
                                                   {48.25f, 233.25f},
                                                   {275.25f, 90.25f},
                                                   {275.25f, 138.25f},
                                                   {275.25f, 185.25f},
                                                   {275.25f, 233.25f}}};
    static constexpr Point SCREEN_CENTRE{162, 174};
    // The round of the slideshow, and the answer.
    static constexpr std::array<int, 8> SOLUTION{7, 4, 1, 6, 5, 8, 2, 3};

    void listen(bool on) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (on) {
                _items[i]->setTouchHandler([this, i](const TouchEvent& e) {
                    if (e.began()) {
                        onItemTouched(static_cast<int>(i) + 1);
                    }
                });
            } else {
                _items[i]->clearTouchHandler();
            }
        }
    }

    /// The projector moves on to the next painting of the round; its slide lies over the whole door,
    /// the heads-up display and the fade cover included.
    void showNext() {
        TexturePtr texture = Assets::texture("item" + std::to_string(SOLUTION[_step]) + "_36");
        if (!_img) {
            _img = make<Image>(texture);
            _img->setScale(1.3f);
            addChild(_img);
        } else {
            _img->setTexture(texture);
        }
        _img->setPosition(SCREEN_CENTRE.x - _img->width() / 2, SCREEN_CENTRE.y - _img->height() / 2);
        _step = (_step + 1) % SOLUTION.size();
    }

    void onItemTouched(int picture) {
        playSound("btnClick");
        const auto& item = _items[static_cast<std::size_t>(picture - 1)];
        item->setScale(1);
        scope().tween(item, 0.2).scaleTo(1.2f).ease(Ease::QuadOut).repeat(1, true);
        if (_clicks.push(picture)) {
            _started = false;
            listen(false);
            if (_img) {
                scope().tween(_img, 0.3).fadeTo(0).ease(Ease::Linear);
            }
            openDoorsAfter(300ms, false);
        }
    }

    void cuickComplete() override {
        _started = false;
        if (_img) {
            _img->setVisible(false);
        }
        listen(false);
    }

    std::array<std::shared_ptr<Image>, 8> _items;
    std::shared_ptr<Image> _img;
    bool _started = false;
    FrameCounter _interval{90};
    std::size_t _step = 0;
    TapSequenceWindow<int> _clicks{{SOLUTION.begin(), SOLUTION.end()}, true};
};

QM_REGISTER_DOOR(36, Level36)
