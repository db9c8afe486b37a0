#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"

#include <array>
#include <optional>
#include <string>

using namespace qm;

/// A mine whose way in is the mouth of a stone troll with a toothache, boarded shut. A tap on the boards
/// opens them on its teeth, four hanging and two standing. With the pliers from the ledge selected, each
/// tooth is pulled out towards the middle of the mouth; the sixth clears the way and the arrow shows.
class Level60 final : public DoorShell {
public:
    Level60() : DoorShell(60) {}

    void initialize() override {
        buildDoorShell({.left = {105, 106}, .rightX = 162});
        _arrow->setAlpha(0);
        _arrow->setVisible(false);
        // Above the arrow, under the leaves.
        for (std::size_t i = 0; i < _teeth.size(); ++i) {
            auto tooth = make<Image>(Assets::texture("tooth60_" + std::to_string(i + 1)));
            tooth->setPosition(TEETH[i].x, TEETH[i].y);
            bool top = i < 4;
            tooth->setTouchHandler([this, i, top](const TouchEvent& e) { onToothTouched(i, top, e); });
            addChildAt(tooth, layerOf(_leftDoorCnt.get()));
            _teeth[i] = tooth;
        }
        for (const auto& leaf : {_leftDoorCnt, _rightDoorCnt}) {
            leaf->setTouchHandler([this](const TouchEvent& e) {
                if (e.began()) {
                    onDoorTouched();
                }
            });
        }
        _pliers = make<Image>(Assets::texture("pliers60"));
        float w = _pliers->width() * PLIERS_SCALE, h = _pliers->height() * PLIERS_SCALE;
        _pliers->setPivot(_pliers->width() / 2, _pliers->height() / 2);
        _pliers->setScale(PLIERS_SCALE);
        _pliers->setRotation(-90);
        // Turned a quarter, its box is as wide as it was high: that box's corner lies on the ledge.
        _pliers->setPosition(245 + h / 2, 220 + w / 2);
        _pliers->setTouchHandler([this](const TouchEvent& e) {
            if (e.began()) {
                pickUpItem(*this, _pliers);
            }
        });
        addChild(_pliers);
        ALevel::initialize();
    }

private:
    static constexpr std::array<Point, 6> TEETH{
        {{120, 106}, {147, 110}, {175, 110}, {195, 105}, {135, 166}, {176, 166}}};
    static constexpr float PULL = 20, PLIERS_SCALE = 0.66f;

    void onDoorTouched() {
        _leftDoorCnt->clearTouchHandler();
        _rightDoorCnt->clearTouchHandler();
        playSound("itemUsed");
        scope().tween(_leftDoor, 0.4).to(Prop::X, -_leftDoor->width()).ease(Ease::Linear);
        scope().tween(_rightDoor, 0.4).to(Prop::X, _rightDoor->width()).ease(Ease::Linear);
    }

    // A pull along y: the tooth stays put until the finger has gone far enough towards the middle.
    void onToothTouched(std::size_t i, bool top, const TouchEvent& e) {
        const auto& tooth = _teeth[i];
        auto& grab = _grabs[i];
        float y = e.location(*this).y;
        if (e.began()) {
            // Each tooth holds the grab of the touch that began on it, and only with the pliers in hand.
            grab.reset();
            if (useSelectedItem(*this, _pliers)) {
                grab = Grab{e.touch.id, y - tooth->y()};
            }
            return;
        }
        if (!e.moved() || !grab || grab->touch != e.touch.id || !useSelectedItem(*this, _pliers)) {
            return;
        }
        float d = y - grab->yDif - tooth->y();
        if (top ? d > PULL : d < -PULL) {
            grab.reset();
            tooth->clearTouchHandler();
            scope().tween(tooth, 0.3).to(Prop::Y, tooth->y() + (top ? 50 : -50)).fadeTo(0).ease(Ease::Linear);
            if (++_step == static_cast<int>(_teeth.size())) {
                openDoorsAfter(300ms);
            }
        }
    }

    // The way is clear: the arrow comes up out of the dark, and the teeth take no more pulls.
    void cuickComplete() override {
        scope().tween(_arrow, 0.5).fadeTo(1).ease(Ease::Linear);
        for (const auto& tooth : _teeth) {
            tooth->clearTouchHandler();
        }
    }

    void playOpening() override {
        _leftDoorCnt->clearTouchHandler();
        _rightDoorCnt->clearTouchHandler();
        for (const auto& tooth : _teeth) {
            tooth->setVisible(false);
        }
        slideDoorsOpen();
    }

    struct Grab {
        int touch;
        float yDif; // finger minus tooth, when the pliers took hold
    };

    std::array<std::shared_ptr<Image>, 6> _teeth;
    std::shared_ptr<Image> _pliers;
    std::array<std::optional<Grab>, 6> _grabs;
    int _step = 0;
};

QM_REGISTER_DOOR(60, Level60)
