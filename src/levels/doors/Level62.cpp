#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Items.h"
#include "levels/mechanisms/Pacing.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace qm;

/// An aquarium hall after hours. Green grime has grown over the glass sign above the door; the keeper's
/// sponge lies at the door's foot, and five wipes with it clear the sign, which shows the creature for
/// each of the four frames either side of the door. Each frame shows its next creature at a
/// tap, and the door opens once all four match the sign.
class Level62 final : public DoorShell {
public:
    Level62() : DoorShell(62) {}

    void initialize() override {
        buildDoorShell({.left = {105, 105},
                        .rightLeaf = ShellLayout::RightLeaf::Overlapping,
                        .arrowY = 160,
                        .opaque = true});
        for (std::size_t i = 0; i < _items.size(); ++i) {
            std::vector<std::shared_ptr<Image>> images;
            for (const char* texture : STACK) {
                auto image = make<Image>(Assets::texture(texture));
                image->setPosition(35 + 234 * static_cast<float>(i % 2),
                                   125 + 64 * static_cast<float>(i / 2));
                addChild(image);
                images.push_back(image);
                _pictures.push_back(image);
            }
            images.back()->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(i);
                }
            });
            _items[i].emplace(images);
        }
        _sponge = make<Image>(Assets::texture("sponge62"));
        _sponge->setPosition(183, 241);
        _sponge->setTouchHandler([this](const TouchEvent& e) {
            if (e.began()) {
                pickUpItem(*this, _sponge);
            }
        });
        addChild(_sponge);
        _dust = make<Image>(Assets::texture("dust62"));
        _dust->setPosition(137, 69);
        addChild(_dust);
        // The wiping is heard on the whole scene: of the scene's own objects only the grime takes a touch
        // in the wiping band.
        setTouchHandler([this](const TouchEvent& e) { onscreenTouched(e); });
        _wiping = true;
        ALevel::initialize();
    }

private:
    // Each frame's pictures, bottom to top; the top one listens and shows first.
    static constexpr std::array<const char*, 4> STACK{"item1_62", "item3_62", "item2_62", "item4_62"};
    static constexpr int STROKES = 5;

    void onscreenTouched(const TouchEvent& e) {
        Point p = e.location(*this);
        if (e.began()) {
            _strokes.began(p, useSelectedItem(*this, _sponge));
        } else if (e.moved()) {
            if (_strokes.moved(p)) {
                playSound("weaponSwipe");
                _dust->setAlpha(1 - static_cast<float>(_strokes.strokes()) / STROKES);
                if (_strokes.strokes() == STROKES) {
                    stopWiping();
                }
            }
        } else if (e.ended()) {
            _strokes.ended();
        }
    }

    void stopWiping() {
        if (_wiping) {
            _wiping = false;
            clearTouchHandler();
        }
    }

    void onItemTouched(std::size_t i) {
        playSound("itemUsed");
        _items[i]->next();
        for (std::size_t k = 0; k < _items.size(); ++k) {
            if (_items[k]->index() != ANSWER[k]) {
                return;
            }
        }
        playSound("levelCompleted", 250);
        openDoorsAfter(300ms);
    }

    // The frames fade off the walls; the grime stays as far as it was wiped, and a sponge never taken
    // stays on the floor.
    void cuickComplete() override {
        for (const auto& stack : _items) {
            stack->top()->clearTouchHandler();
        }
        _sponge->clearTouchHandler();
        stopWiping();
        if (isItemInSlots(_sponge)) {
            removeSlotItem(_sponge);
        }
        for (const auto& picture : _pictures) {
            scope().tween(picture, 0.3).fadeTo(0).ease(Ease::Linear);
        }
    }

    // The sound belongs to the solving tap, so a skip opens in silence.
    void playOpening() override { slideDoorsOpen(false); }

    static constexpr std::array<int, 4> ANSWER{0, 2, 3, 2};

    std::array<std::optional<ImageStack>, 4> _items;
    std::vector<std::shared_ptr<Image>> _pictures; // all sixteen
    std::shared_ptr<Image> _sponge, _dust;
    StrokeCounter _strokes{80, Rect{107, 58, 118, 40}};
    bool _wiping = false;
};

QM_REGISTER_DOOR(62, Level62)
