#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace qm;

/// A boathouse. Six painted boards hang on the walls beside the door, three a side, and a carved hand on
/// the mooring pile points at one of them; a tap turns the hand to the next board, and only the board it
/// points at takes a tap, which paints it the next picture. The still water of the slip gives the boards
/// back as they should be: upside down, the lowest row nearest the jetty.
class Level83 final : public DoorShell {
public:
    Level83() : DoorShell(83) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .arrowY = 160, .opaque = true});
        std::vector<std::shared_ptr<Image>> hands;
        for (const char* name : HANDS) {
            auto hand = make<Image>(Assets::texture(name));
            hand->setPosition(140, 278);
            addChild(hand);
            hands.push_back(hand);
        }
        _hands.emplace(std::move(hands));
        _hands->top()->setTouchHandler([this](const TouchEvent& e) {
            if (e.began()) {
                onHandTouched();
            }
        });
        for (std::size_t k = 0; k < HOLDERS; ++k) {
            float cellX = 23 + 228 * static_cast<float>(k % 2), cellY = 88 + 60 * static_cast<float>(k / 2);
            std::vector<std::shared_ptr<Image>> marks;
            for (int i = 1; i <= 6; ++i) {
                auto mark = make<Image>(Assets::texture("mark" + std::to_string(i) + "_83"));
                mark->setPosition(cellX + (CELL - mark->width()) / 2, cellY + (CELL - mark->height()) / 2);
                addChild(mark);
                marks.push_back(mark);
            }
            _marks.emplace_back(std::move(marks));
            _marks.back().top()->setTouchHandler([this, k](const TouchEvent& e) {
                if (e.began()) {
                    onMarkTouched(k);
                }
            });
        }
        ALevel::initialize();
    }

private:
    static constexpr std::size_t HOLDERS = 6;
    static constexpr float CELL = 47;
    // Bottom to top of the stack; stack index k points at holder k.
    static constexpr std::array<const char*, 6> HANDS{"hand1_83", "hand4_83", "hand2_83",
                                                      "hand5_83", "hand3_83", "hand6_83"};

    void onHandTouched() {
        playSound("btnClick");
        _handIndex = _hands->next();
    }

    // A board the hand does not point at stays as it is, silently; the check runs after every tap on a
    // board all the same.
    void onMarkTouched(std::size_t k) {
        if (static_cast<std::size_t>(_handIndex) == k) {
            playSound("itemUsed");
            _clicks[k] = _marks[k].next();
        }
        if (_clicks == ANSWER) {
            playSound("levelCompleted", 250);
            openDoorsAfter(200ms);
        }
    }

    // Nothing changes on screen: the hand and the boards keep what they show.
    void cuickComplete() override {
        _hands->top()->clearTouchHandler();
        for (const auto& marks : _marks) {
            marks.top()->clearTouchHandler();
        }
    }

    // The chime belongs to the solving tap, so a skip opens in silence.
    void playOpening() override { slideDoorsOpen(false); }

    static constexpr std::array<int, 6> ANSWER{4, 2, 5, 3, 0, 1};

    std::optional<ImageStack> _hands;
    int _handIndex = 5;
    std::vector<ImageStack> _marks;
    std::array<int, 6> _clicks{5, 5, 5, 5, 5, 5};
};

QM_REGISTER_DOOR(83, Level83)
