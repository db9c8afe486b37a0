#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace qm;

/// A post office: four mail slots beside the door, each marked with a coloured stamp of its own
/// shape, and eight letters on the floor, two of each stamp. Each letter goes into the slot of its
/// stamp; a full but wrong set flies back to the floor.
class Level8 final : public DoorShell {
public:
    Level8() : DoorShell(8) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}});
        for (const Letter& l : LETTERS) {
            auto letter = make<Image>(Assets::texture(std::string(l.texture)));
            letter->setPosition(l.start.x, l.start.y);
            addChild(letter);
            _letters.push_back(letter);
        }
        addListeners();
        ALevel::initialize();
    }

private:
    struct Letter {
        const char* texture{};
        Point start;
        int slot{}; // the slot that wants it
    };
    // In their start stacking order, bottom to top.
    static constexpr std::array<Letter, 8> LETTERS{{{"blue8", {9, 289}, 3},
                                                    {"green8", {116, 287}, 2},
                                                    {"red8", {68, 296}, 1},
                                                    {"yellow8", {58, 276}, 0},
                                                    {"blue8", {122, 304}, 3},
                                                    {"yellow8", {206, 288}, 0},
                                                    {"green8", {215, 320}, 2},
                                                    {"red8", {172, 296}, 1}}};
    struct Slot {
        Rect drop;
        Point post;
    };
    // In the order a drop is tested: top left, bottom left, top right, bottom right.
    static constexpr std::array<Slot, 4> SLOTS{{{{29, 108, 35, 24}, {33, 101}},
                                                {{29, 206, 35, 25}, {33, 189}},
                                                {{258, 108, 35, 24}, {261, 101}},
                                                {{258, 206, 35, 24}, {261, 189}}}};

    void addListeners() {
        for (const auto& letter : _letters) {
            letter->setTouchHandler([this, letter](const TouchEvent& e) { onMailTouched(e, letter); });
        }
    }

    void onMailTouched(const TouchEvent& e, const DisplayPtr& letter) { _drag.handle(e, letter); }

    bool hitsSlot(const DisplayPtr& letter) {
        Rect b = letter->bounds(this);
        for (std::size_t i = 0; i < SLOTS.size(); ++i) {
            Rect r = b.intersection(SLOTS[i].drop);
            if (r.width > 0 && r.height > 0) {
                _dropSlot = i;
                return true;
            }
        }
        return false;
    }

    void post(const DisplayPtr& letter) {
        playSound("mailbox");
        letter->clearTouchHandler();
        _mails[_dropSlot].push_back(letter);
        ++_step;
        Point to = SLOTS[_dropSlot].post;
        scope()
            .tween(letter, 0.2)
            .moveTo(to.x, to.y)
            .scaleTo(0.4f)
            .fadeTo(0)
            .ease(Ease::Linear)
            .onComplete([this] { checkSolution(); });
    }

    void checkSolution() {
        if (isOpened()) {
            return;
        }
        bool right = true;
        for (std::size_t i = 0; i < _letters.size(); ++i) {
            const auto& slot = _mails[static_cast<std::size_t>(LETTERS[i].slot)];
            right = right && std::find(slot.begin(), slot.end(), _letters[i]) != slot.end();
        }
        if (right) {
            openDoors();
        } else if (_step == 8) {
            std::vector<PieceStart> pieces;
            for (std::size_t i = 0; i < _letters.size(); ++i) {
                setChildIndex(_letters[i], numChildren() - 2); // back in their start stacking order
                pieces.push_back({_letters[i], LETTERS[i].start});
            }
            returnAllAndRestart(scope(), pieces, 0.2, [this] { reset(); });
        }
    }

    void reset() {
        if (isOpened()) {
            return; // a skip during the return leaves them inert
        }
        for (auto& slot : _mails) {
            slot.clear();
        }
        _step = 0;
        addListeners();
    }

    void cuickComplete() override {
        for (const auto& letter : _letters) {
            letter->clearTouchHandler();
        }
    }

    std::vector<std::shared_ptr<Image>> _letters;
    std::array<std::vector<DisplayPtr>, 4> _mails;
    int _step = 0;
    std::size_t _dropSlot = 0;
    ZoomDrag _drag{*this,
                   {.zoom = 1.2f,
                    .zoomTime = 0.1,
                    .hits = [this](const DisplayPtr& letter) { return hitsSlot(letter); },
                    .onHit = [this](const DisplayPtr& letter) { post(letter); },
                    .zoomOutTime = 0.1}};
};

QM_REGISTER_DOOR(8, Level8)
