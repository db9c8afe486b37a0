#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"

#include <array>
#include <string>

using namespace qm;

/// A gate in the woods, overgrown with vines, a knife in the moss and a lantern hung at each side. Seven
/// cuts clear the vines from the leaves, which are carved with thirteen lanterns in two columns, one lit
/// in each row: knocked in that order from the top, the two lanterns open the gate.
class Level47 final : public DoorShell {
public:
    Level47() : DoorShell(47) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        _knife = make<Image>(Assets::texture("knife47"));
        _knife->setPosition(54, 290);
        _knife->setTouchHandler([this](const TouchEvent& e) { onKnifeTouched(e); });
        addChild(_knife);
        _vines = make<Image>(Assets::texture("vines47"));
        _vines->setPosition(54, 54);
        _vines->setTouchHandler([this](const TouchEvent& e) { onVinesTouched(e); });
        addChild(_vines);
        // Seven woody vines over the leaves, one cut away at a time: the last falls with the seventh cut.
        for (std::size_t i = 0; i < _stems.size(); ++i) {
            _stems[i] = make<Image>(Assets::texture("vine" + std::to_string(i + 1) + "_47"));
            _stems[i]->setPosition(54, 54);
            _stems[i]->setTouchable(false);
            addChild(_stems[i]);
        }
        // The lanterns hang dark until the gate is clear, then light; a knock sets one swinging.
        for (std::size_t i = 0; i < _lamps.size(); ++i) {
            _lamps[i] = make<Image>(Assets::texture("lampLit47"));
            _lamps[i]->setPivot(46, 14); // its ring
            _lamps[i]->setPosition(i == 0 ? 48 : 279, 52);
            _lamps[i]->setAlpha(0);
            _lamps[i]->setTouchable(false);
            addChild(_lamps[i]);
        }
        // The lanterns listen only once the vines are gone.
        _btn1 = addHotspot({26, 25}, {44, 78}, nullptr);
        _btn2 = addHotspot({257, 25}, {44, 78}, nullptr);
        ALevel::initialize();
    }

private:
    enum Side { LEFT = 1, RIGHT = 2 };

    void onKnifeTouched(const TouchEvent& e) {
        if (e.began()) {
            pickUpItem(*this, _knife);
        }
    }

    void onVinesTouched(const TouchEvent& e) {
        if (!e.began() || !useSelectedItem(*this, _knife)) {
            return;
        }
        playSound("weaponSwipe");
        // Opacity stops at 0, so the seventh cut (from 0.1) takes them away.
        _vines->setAlpha(_vines->alpha() - 0.15f);
        if (_cuts < _stems.size()) {
            const auto& stem = _stems[_cuts++];
            scope().tween(stem, 0.4).to(Prop::Y, stem->y() + 36).to(Prop::Alpha, 0).ease(Ease::QuadIn);
        }
        if (_vines->alpha() <= 0) {
            _vines->setVisible(false);
            for (const auto& lamp : _lamps) {
                scope().tween(lamp, 0.5).fadeTo(1).ease(Ease::QuadOut);
            }
            _btn1->setTouchHandler([this](const TouchEvent& t) { onBtnTouched(t, LEFT); });
            _btn2->setTouchHandler([this](const TouchEvent& t) { onBtnTouched(t, RIGHT); });
        }
    }

    void onBtnTouched(const TouchEvent& e, Side side) {
        if (!e.began()) {
            return;
        }
        playSound("knock");
        const auto& lamp = _lamps[side == LEFT ? 0 : 1];
        lamp->setRotation(side == LEFT ? 14.0f : -14.0f);
        scope().tween(lamp, 0.6).to(Prop::Rotation, 0).ease(Ease::BackOut);
        if (_clicks.push(side)) {
            _btn1->clearTouchHandler();
            _btn2->clearTouchHandler();
            openDoorsAfter(200ms, false);
        }
    }

    void cuickComplete() override {
        for (const DisplayPtr& o :
             {DisplayPtr(_knife), DisplayPtr(_vines), DisplayPtr(_btn1), DisplayPtr(_btn2)}) {
            o->clearTouchHandler();
        }
        _vines->setVisible(false);
        for (const auto& stem : _stems) {
            stem->setVisible(false);
        }
        for (const auto& lamp : _lamps) {
            lamp->setAlpha(1);
        }
        // A knife in its slot stays in the slot list, out of sight.
        _knife->setVisible(false);
    }

    std::shared_ptr<Image> _knife, _vines;
    std::array<std::shared_ptr<Image>, 7> _stems;
    std::size_t _cuts = 0;
    std::array<std::shared_ptr<Image>, 2> _lamps;
    std::shared_ptr<Quad> _btn1, _btn2;
    TapSequenceWindow<Side> _clicks{
        {RIGHT, RIGHT, LEFT, LEFT, LEFT, RIGHT, RIGHT, RIGHT, LEFT, LEFT, RIGHT, RIGHT, LEFT}};
};

QM_REGISTER_DOOR(47, Level47)
