#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <vector>

using namespace qm;

/// A kitchen whose doorway is hidden behind a dresser with nine jars of jam. A tapped jar vanishes; the
/// one in the middle of the left column stands in front of the bell push, whose press takes the dresser
/// away. The leaves then open at a tap.
class Level27 final : public DoorShell {
public:
    Level27() : DoorShell(27) {}

    void initialize() override {
        buildDoorShell({.left = {105, 106}, .rightYOffset = -1, .opaque = true});
        _over = make<Image>(Assets::texture("over27"));
        _over->setPosition(0, 60);
        addChild(_over); // no handler: while it shows, it stops touches on the leaves
        _btn = addHotspot({36, 163}, {36, 36}, [this](const TouchEvent& e) { onBtnTouched(e); });
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto item = make<Image>(Assets::texture("item27"));
            item->setPosition(COLUMNS[i % 3], ROWS[i / 3]);
            item->setTouchHandler([this, i](const TouchEvent& e) { onItemTouched(e, i); });
            addChild(item);
            _items[i] = item;
        }
        for (const auto& cnt : {_leftDoorCnt, _rightDoorCnt}) {
            cnt->setTouchHandler([this](const TouchEvent& e) { onDoorTouched(e); });
        }
        ALevel::initialize();
    }

private:
    static constexpr std::array<float, 3> COLUMNS{23, 126, 233};
    static constexpr std::array<float, 3> ROWS{63, 148, 251};

    void onItemTouched(const TouchEvent& e, std::size_t i) {
        if (!e.began()) {
            return;
        }
        playSound("itemUsed");
        scope().tween(_items[i], 0.2).fadeTo(0).ease(Ease::Linear);
    }

    void onBtnTouched(const TouchEvent& e) {
        if (!e.began()) {
            return;
        }
        playSound("btnClick");
        hideOver();
    }

    /// Ends the search and takes the dresser away with whatever jars are left on it.
    void hideOver() {
        _btn->clearTouchHandler();
        for (const auto& item : _items) {
            item->clearTouchHandler();
        }
        if (!_over->visible()) {
            return;
        }
        std::vector<DisplayPtr> cover{_over};
        cover.insert(cover.end(), _items.begin(), _items.end());
        scope().tween(cover, 0.3).fadeTo(0).ease(Ease::Linear);
    }

    void onDoorTouched(const TouchEvent& e) {
        if (e.began()) {
            openDoors();
        }
    }

    void playOpening() override {
        for (const auto& cnt : {_leftDoorCnt, _rightDoorCnt}) {
            cnt->clearTouchHandler();
        }
        slideDoorsOpen();
    }

    void cuickComplete() override { hideOver(); }

    std::shared_ptr<Image> _over;
    std::shared_ptr<Quad> _btn;
    std::array<std::shared_ptr<Image>, 9> _items;
};

QM_REGISTER_DOOR(27, Level27)
