#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <memory>

using namespace qm;

/// A village chapel in Advent. A wreath of eight baubles hangs on the door, all lit; a tap lights one or
/// puts it out. The four Advent pictures on the lectern show the wreath week by week, by the candles
/// lit over each; a tap on the bell beside the door rings in the week shown. A wrong week starts the
/// count again, and the fourth week opens the door.
class Level92 final : public DoorShell {
public:
    Level92() : DoorShell(92) {}

    void initialize() override {
        buildDoorShell({.left = {104, 104}, .arrowY = 160, .opaque = true});
        _btn = addHotspot({63, 162}, {26, 26}, [this](const TouchEvent& e) {
            if (e.began()) {
                onBtnTouched();
            }
        });
        _ornament = make<Image>(Assets::texture("ornament92"));
        _ornament->setPosition(109, 116);
        addChild(_ornament);
        for (std::size_t i = 0; i < _flowers.size(); ++i) {
            auto globe = make<Image>(Assets::texture("globe92"));
            globe->setPosition(FLOWER_AT[i].x, FLOWER_AT[i].y);
            globe->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onFlowerTouched(i);
                }
            });
            addChild(globe);
            _flowers[i] = globe;
        }
        ALevel::initialize();
    }

private:
    using Lit = std::array<bool, 8>;
    // Clockwise from the top.
    static constexpr std::array<Point, 8> FLOWER_AT{
        {{151, 122}, {174, 130}, {182, 154}, {174, 180}, {151, 188}, {129, 180}, {122, 154}, {130, 130}}};

    void onFlowerTouched(std::size_t i) {
        playSound("btnClick");
        _flowers[i]->setAlpha(_flowers[i]->alpha() == 0 ? 1 : 0);
    }

    void onBtnTouched() {
        playSound("btnClick");
        Lit now{};
        for (std::size_t i = 0; i < _flowers.size(); ++i) {
            now[i] = _flowers[i]->alpha() == 1;
        }
        switch (_weeks.check(now)) {
        case Weeks::Result::Advanced:
            playSound("jingleBellsShort");
            break;
        case Weeks::Result::Solved:
            playSound("jingleBellsShort");
            openDoorsAfter(200ms);
            break;
        case Weeks::Result::Missed:
            playSound("fail", 350);
            break;
        }
    }

    // The wreath and its baubles fade away, and nothing takes taps any more.
    void cuickComplete() override {
        _btn->clearTouchHandler();
        for (const auto& globe : _flowers) {
            globe->clearTouchHandler();
        }
        for (const auto& item : {DisplayPtr(_ornament), DisplayPtr(_flowers[0]), DisplayPtr(_flowers[1]),
                                 DisplayPtr(_flowers[2]), DisplayPtr(_flowers[3]), DisplayPtr(_flowers[4]),
                                 DisplayPtr(_flowers[5]), DisplayPtr(_flowers[6]), DisplayPtr(_flowers[7])}) {
            scope().tween(item, 0.3).fadeTo(0).ease(Ease::Linear).onComplete([item] {
                item->setVisible(false);
            });
        }
    }

    using Weeks = StagedConfirm<Lit>;
    std::shared_ptr<Quad> _btn;
    std::shared_ptr<Image> _ornament;
    std::array<std::shared_ptr<Image>, 8> _flowers;
    Weeks _weeks{{
        {1, 1, 0, 0, 0, 0, 0, 1},
        {0, 0, 1, 1, 0, 0, 1, 1},
        {0, 0, 1, 1, 0, 1, 1, 0},
        {0, 0, 0, 1, 1, 1, 0, 0},
    }};
};

QM_REGISTER_DOOR(92, Level92)
