#include "Assets.h"
#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Pacing.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace qm;

/// A log cabin in the snow, where the wind blows a snowman's parts across the yard, two of each. Caught
/// in the order of the child's picture on the wall (body, arms, scarf, head, hat), each goes back onto
/// the snowman by the door; a wrong catch knocks it down again. The fifth right catch opens the door.
class Level58 final : public DoorShell {
public:
    Level58() : DoorShell(58) {}

    void initialize() override {
        buildDoorShell({.left = {105, 104}, .rightLeaf = ShellLayout::RightLeaf::Overlapping});
        // Part 3, the scarf, lies over part 4, the head.
        for (int part : {1, 2, 4, 3, 5}) {
            auto image = make<Image>(Assets::texture("part" + std::to_string(part) + "_58"));
            Point at = PARTS[static_cast<std::size_t>(part - 1)];
            image->setPosition(at.x, at.y);
            image->setAlpha(0);
            addChild(image);
            _parts[static_cast<std::size_t>(part - 1)] = image;
        }
        for (std::size_t i = 0; i < _flyingParts.size(); ++i) {
            auto copy = make<Image>(Assets::texture("part" + std::to_string(PART_OF[i]) + "_58"));
            copy->setPosition(waitingX(*copy), 100);
            copy->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(i);
                }
            });
            addChild(copy);
            _flyingParts[i] = copy;
            _freeItems.push_back(i);
        }
        _launches.startNow();
        ALevel::initialize();
    }

private:
    // Where each part sits on the finished snowman, parts 1 to 5.
    static constexpr std::array<Point, 5> PARTS{{{251, 214}, {235, 211}, {259, 216}, {261, 191}, {255, 177}}};
    // The part that each of the ten copies shows.
    static constexpr std::array<int, 10> PART_OF{1, 2, 3, 1, 2, 3, 4, 5, 4, 5};

    static float waitingX(const Image& copy) { return -copy.width() - 5; }

    // A full pool is tried again soon; otherwise the next gust comes after a while.
    milliseconds nextLaunch() const {
        return _freeItems.empty() ? 500ms : milliseconds(Engine::current().randomInt(200, 3000));
    }

    void launchItem() {
        if (_freeItems.empty()) {
            return;
        }
        auto& random = Engine::current();
        auto at = static_cast<std::size_t>(random.randomInt(0, static_cast<int>(_freeItems.size()) - 1));
        int y = random.randomInt(60, 340);
        int flight = random.randomInt(1500, 3000);
        std::size_t i = _freeItems[at];
        _freeItems.erase(_freeItems.begin() + static_cast<std::ptrdiff_t>(at));
        const auto& copy = _flyingParts[i];
        copy->setPosition(waitingX(*copy), static_cast<float>(y));
        scope().tween(copy, flight / 1000.0).to(Prop::X, 330).ease(Ease::Linear).onComplete([this, i] {
            _freeItems.push_back(i);
        });
    }

    void onItemTouched(std::size_t i) {
        if (std::find(_freeItems.begin(), _freeItems.end(), i) != _freeItems.end()) {
            return; // already caught in this frame
        }
        auto result = _order.input(PART_OF[i]);
        if (result == OrderedSteps<int>::Result::Wrong) {
            for (const auto& part : _parts) {
                part->setAlpha(0);
            }
            playSound("fail", 350);
        } else {
            _parts[static_cast<std::size_t>(PART_OF[i] - 1)]->setAlpha(1);
            playSound("sharpTick", 400);
        }
        const auto& copy = _flyingParts[i];
        scope().killTweensOf(copy);
        copy->setX(waitingX(*copy));
        _freeItems.push_back(i);
        if (result == OrderedSteps<int>::Result::Done) {
            // The copies fly on, deaf, until the door opens.
            for (const auto& c : _flyingParts) {
                c->clearTouchHandler();
            }
            scope().after(200ms, [this] {
                cuickComplete();
                openDoors();
            });
        }
    }

    // The finished snowman, and the yard empty and still.
    void cuickComplete() override {
        _launches.stop();
        for (const auto& part : _parts) {
            part->setAlpha(1);
        }
        for (const auto& copy : _flyingParts) {
            scope().killTweensOf(copy);
            copy->clearTouchHandler();
            copy->setVisible(false);
        }
    }

    std::array<std::shared_ptr<Image>, 5> _parts;
    std::array<std::shared_ptr<Image>, 10> _flyingParts;
    std::vector<std::size_t> _freeItems;
    OrderedSteps<int> _order{{1, 2, 3, 4, 5}};
    TimeoutLoop _launches{scope(), [this] { return nextLaunch(); }, [this] { launchItem(); }};
};

QM_REGISTER_DOOR(58, Level58)
