#include "Assets.h"
#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <string>
#include <vector>

using namespace qm;

/// A playroom with a board of nine sockets on the door. Nine numbered blocks come up in the sockets
/// one by one, in number order, and vanish together; the player then taps the sockets from 1 to 9. A
/// wrong tap shows its block, then the board is laid out anew and shown again.
class Level43 final : public DoorShell {
public:
    Level43() : DoorShell(43) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto tile = make<Container>();
            auto bg = make<Image>(Assets::texture("itemBg43"));
            tile->addChild(bg);
            auto tf = make<TextField>(bg->width(), bg->height(), std::to_string(i + 1), "colfaxMedium", 20.0f,
                                      0x000000);
            tf->setAlign(HAlign::Center, VAlign::Center);
            tile->addChild(tf);
            tile->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(i);
                }
            });
            addChild(tile);
            _items[i] = tile;
        }
        generateTable();
        ALevel::initialize();
    }

private:
    static constexpr float LEFT = 103, TOP = 107, PITCH_X = 38, PITCH_Y = 48;

    // A fresh layout: each block in turn is put at a random place of the list so far, and list place c
    // is socket c, counted row by row from the top left. Then the blocks are shown again.
    void generateTable() {
        _order.reset();
        setAllAlpha(0);
        _randomizedItems.assign(1, 0);
        for (std::size_t tile = 1; tile < _items.size(); ++tile) {
            int at = Engine::current().randomInt(0, static_cast<int>(_randomizedItems.size()));
            _randomizedItems.insert(_randomizedItems.begin() + at, tile);
        }
        for (std::size_t cell = 0; cell < _randomizedItems.size(); ++cell) {
            _items[_randomizedItems[cell]]->setPosition(LEFT + static_cast<float>(cell % 3) * PITCH_X,
                                                        TOP + static_cast<float>(cell / 3) * PITCH_Y);
        }
        _intervalId = scope().after(1000ms, [this] { showItem(0); });
    }

    // One step of the showing: the blocks come up a half second apart and stay, and half a second
    // after the ninth they all vanish and taps begin to count.
    void showItem(std::size_t i) {
        _items[i]->setAlpha(1);
        if (i + 1 < _items.size()) {
            _intervalId = scope().after(500ms, [this, i] { showItem(i + 1); });
            return;
        }
        _intervalId = scope().after(500ms, [this] {
            _running = true;
            setAllAlpha(0);
        });
    }

    void onItemTouched(std::size_t i) {
        if (!_running) {
            return;
        }
        playSound("btnClick");
        _items[i]->setAlpha(1);
        switch (_order.input(i)) {
        case OrderedSteps<std::size_t>::Result::Wrong:
            _running = false;
            _intervalId = scope().after(500ms, [this] {
                setAllAlpha(0);
                _intervalId = scope().after(500ms, [this] { generateTable(); });
            });
            break;
        case OrderedSteps<std::size_t>::Result::Done:
            detachItems();
            _intervalId = scope().after(500ms, [this] {
                playSound("levelCompleted", 250);
                scope()
                    .tween(std::vector<DisplayPtr>(_items.begin(), _items.end()), 0.3)
                    .fadeTo(0)
                    .ease(Ease::Linear)
                    .onComplete([this] { openDoorsAfter(200ms, false); });
            });
            break;
        case OrderedSteps<std::size_t>::Result::Right:
            break;
        }
    }

    void setAllAlpha(float alpha) {
        for (const auto& tile : _items) {
            tile->setAlpha(alpha);
        }
    }

    void detachItems() {
        for (const auto& tile : _items) {
            tile->clearTouchHandler();
        }
    }

    // The opening sound comes with the solving chain, or with the skip.
    void playOpening() override { slideDoorsOpen(false); }

    // A skip plays the fanfare and takes the blocks away; timed steps still pending show nothing.
    void cuickComplete() override {
        playSound("levelCompleted", 250);
        detachItems();
        for (const auto& tile : _items) {
            tile->setVisible(false);
        }
    }

    std::array<std::shared_ptr<Container>, 9> _items;
    std::vector<std::size_t> _randomizedItems;
    OrderedSteps<std::size_t> _order{{0, 1, 2, 3, 4, 5, 6, 7, 8}};
    bool _running = false;
    TimerId _intervalId = 0;
};

QM_REGISTER_DOOR(43, Level43)
