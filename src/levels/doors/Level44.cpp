#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>

using namespace qm;

/// A hat shop: four hats on pegs left of the door and four heart cushions right of it, each turned a
/// quarter clockwise by a tap. Each has a tag whose number gives its turn in the order and whose small
/// picture shows how it must lie. Touching one out of turn sets all eight upright again.
class Level44 final : public DoorShell {
public:
    Level44() : DoorShell(44) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        std::array<std::shared_ptr<Image>, 8> shown; // hats 1 to 4, then hearts 1 to 4
        for (std::size_t k = 0; k < shown.size(); ++k) {
            shown[k] = addTurning(k < 4 ? "hat44" : "heart44", PLACES[k]);
        }
        for (std::size_t i = 0; i < ORDER.size(); ++i) {
            _items[i] = shown[ORDER[i]];
        }
        attachItems();
        ALevel::initialize();
    }

private:
    enum : std::size_t { HAT1, HAT2, HAT3, HAT4, HEART1, HEART2, HEART3, HEART4 };
    static constexpr std::array<Point, 8> PLACES{
        {{19, 72}, {19, 118}, {19, 165}, {19, 216}, {258, 79}, {258, 125}, {258, 170}, {258, 216}}};
    static constexpr std::array<std::size_t, 8> ORDER{HEART4, HEART2, HEART3, HAT3, HAT4, HEART1, HAT1, HAT2};
    // How each must be left, in the order above; a turn of 270 shows as -90.
    static constexpr std::array<float, 8> TARGETS{-90, 90, 180, 90, 180, -90, 180, -90};
    static constexpr int LAST_TURN = 3; // the last heart lies three quarters round

    void onItemTouched(std::size_t i) {
        playSound("btnClick");
        bool inTurn = i >= _step && (i == 0 || _items[i - 1]->rotation() == TARGETS[i - 1]);
        if (!inTurn) {
            restart();
            return;
        }
        int turn = _turns.step(i);
        _step = i;
        // Clockwise, also from where a turn still under way has got to: a quick second tap carries on
        // the same way.
        auto angle = static_cast<float>(StepDial::angle(turn, 90));
        float to = StepDial::forwardFrom(_items[i]->rotation(), angle);
        scope().tween(_items[i], 0.3).to(Prop::Rotation, to).ease(Ease::QuadOut);
        if (i == ORDER.size() - 1 && turn == LAST_TURN) {
            detachItems();
            openDoorsAfter(200ms, false);
        }
    }

    // Everything turns back upright and the order starts again once the turns have ended.
    void restart() {
        detachItems();
        for (std::size_t i = 0; i < _items.size(); ++i) {
            _turns.set(i, 0);
        }
        _step = 0;
        std::vector<PieceStart> pieces;
        for (const auto& item : _items) {
            pieces.push_back({item, {item->x(), item->y()}, 0});
        }
        returnAllAndRestart(scope(), pieces, 0.3, [this] { attachItems(); });
    }

    void attachItems() {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            _items[i]->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(i);
                }
            });
        }
    }

    void detachItems() {
        for (const auto& item : _items) {
            item->clearTouchHandler();
        }
    }

    // A skip leaves the hats and hearts as they lie.
    void cuickComplete() override { detachItems(); }

    std::array<std::shared_ptr<Image>, 8> _items; // in the order they must be set
    // Each one's quarter turns from upright, in the order above; the answer is checked tap by tap.
    TapCycle _turns{std::vector<int>(8, 4), std::vector<int>(8, 0), {3, 1, 2, 1, 2, 3, 2, LAST_TURN}};
    std::size_t _step = 0;
};

QM_REGISTER_DOOR(44, Level44)
