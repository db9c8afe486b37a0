#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <optional>
#include <vector>

using namespace qm;

/// A smithy whose tool board before the door has lost its tools: each chalk outline on the board has an
/// enamel token under it, and the tools hang on the walls with painted handles. A tap fires a token to
/// its next colour; when every token shows the handle colour of the tool drawn above it, the door opens.
class Level87 final : public DoorShell {
public:
    Level87() : DoorShell(87) {}

    void initialize() override {
        buildDoorShell({.opaque = true});
        for (std::size_t i = 0; i < _items.size(); ++i) {
            std::vector<std::shared_ptr<Image>> images;
            for (const char* texture : STACK) {
                auto image = make<Image>(Assets::texture(texture));
                image->setPosition(39 + 50 * static_cast<float>(i), 300);
                addChild(image);
                images.push_back(image);
            }
            images.back()->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(i);
                }
            });
            _items[i].emplace(images);
        }
        ALevel::initialize();
    }

private:
    // Each token's colours, bottom to top; white shows first, then the cycle runs from yellow.
    static constexpr std::array<const char*, 6> STACK{"yellow87", "orange87", "red87",
                                                      "purple87", "green87",  "white87"};
    // Purple, orange, green, red, yellow from left to right.
    static constexpr std::array<int, 5> ANSWER{3, 1, 4, 2, 0};

    void onItemTouched(std::size_t i) {
        _items[i]->next();
        for (std::size_t k = 0; k < _items.size(); ++k) {
            if (_items[k]->index() != ANSWER[k]) {
                return;
            }
        }
        cuickComplete();
        openDoorsAfter(200ms);
    }

    void cuickComplete() override {
        for (auto& stack : _items) {
            stack->top()->clearTouchHandler();
        }
    }

    std::array<std::optional<ImageStack>, 5> _items;
};

QM_REGISTER_DOOR(87, Level87)
