#pragma once

#include "engine/Display.h"
#include "engine/Signal.h"
#include "engine/State.h"
#include "engine/Text.h"
#include "engine/Widgets.h"

#include <array>
#include <memory>
#include <vector>

/// The base of every door: the heads-up display over the door's scene, the fade cover, the inventory
/// slots, the hint and skip offers, and the bookkeeping when the door opens.
class ALevel : public qm::State {
public:
    explicit ALevel(int levelNr) : _levelNr(levelNr) {}

    qm::Signal<> backToHome;
    qm::Signal<int> checkLevelAssets;
    qm::Signal<int> goToNextLevel;

    void initialize() override;
    void update(double seconds) override;
    void destroy() override;

    /// Shows the coin balance.
    void refreshCoinsNr();
    int levelNr() const { return _levelNr; }
    /// Whether the door has opened in this visit.
    bool isOpened() const { return _opened; }
    void playSound(const std::string& key, std::optional<int> gapMs = std::nullopt);

    // The inventory: three slots in the toolbar. An item stays a child of the door while it sits there.
    /// Puts the item into the next free slot (a 0.7 s flight, or at once); false when all three are full.
    bool addSlotItem(const qm::DisplayPtr& item, bool quickAdd = false, float zoom = -1);
    qm::DisplayPtr selectSlot(const qm::Quad* slot);
    void deSelectSlots();
    void selectSlotItem(const qm::DisplayPtr& item);
    qm::Quad* getSelectedSlot() const;
    qm::DisplayPtr getSelectedSlotItem() const;
    /// Takes the item out of the slots (ending its flight); the items after it move up a slot.
    void removeSlotItem(const qm::DisplayPtr& item, bool hideItem = true);
    bool isItemInSlots(const qm::DisplayPtr& item) const;
    /// Enlarges an item about its centre, brought just under the fade cover.
    void zoomInItem(const qm::DisplayPtr& item, float zoomLevel = 1.3f, double tweenTime = 0.15,
                    bool moveToFront = true);
    /// Shrinks it back about its centre, then lays it just below the hint button.
    void zoomOutItem(const qm::DisplayPtr& item, double tweenTime = 0.15);
    /// Moves a child of the door (or an object inside one) to an index of the door's own list.
    void moveToLayer(const qm::DisplayPtr& item, int index);
    int layerOf(const qm::DisplayObject* child) const { return getChildIndex(child); }

protected:
    /// Opens the door once a visit: the first call saves it as solved, unlocks the next door, awards the
    /// coins the first time and hides the skip button, then plays the door's own opening. Later calls do
    /// nothing.
    void openDoors();
    /// The door's own opening, run once by openDoors.
    virtual void playOpening() {}
    /// Stops the door's input and puts its scene in its solved look. Called by a skip right before
    /// openDoors, and by most doors on their solving move; it may run at any moment, more than once.
    virtual void cuickComplete() {}
    /// The hand-over to the next door: called from the exit arrow's tap.
    void levelCompleted();
    /// Whether `o` lies among what the door lays over its scene: the heads-up display, the items in
    /// the slots and the fade cover.
    bool liesOverScene(const qm::DisplayObject& o) const;
    /// Places a door's own image over slot 1 (centred, or `inset` points in from its corner), between the
    /// hint and skip buttons, for an item that the door hands over without the slot list.
    void placeOverSlot1(const std::shared_ptr<qm::Image>& image, std::optional<float> inset = std::nullopt);

    // Layer references for doors that place objects among the heads-up display.
    std::shared_ptr<qm::Image> _topBg, _toolbarBg;
    std::shared_ptr<qm::Image> _homeBtn;
    std::shared_ptr<qm::Button> _skipBtn;
    std::shared_ptr<qm::Quad> _slot1;
    std::shared_ptr<qm::Image> _slotOn1;

private:
    void onHomeTouched(const qm::TouchEvent& e);
    void onSlotTouched(const qm::TouchEvent& e);
    void onGetHelpTriggered();
    void buyHint();
    void onSkipTriggered();
    void skipLevel();
    /// The box that asks whether to spend `price` coins: its yes button runs `onYes` while the door is
    /// still shown, and only closes the box once it is gone; the cancel button closes it.
    void askToSpend(const std::string& title, const std::string& question, int price,
                    const std::string& yesButton, void (ALevel::*onYes)());
    /// The door held weakly, for a call back that may come after it is gone.
    std::weak_ptr<ALevel> self();

    int _levelNr;
    bool _opened = false;
    bool _leaving = false; // the hand-over to the next door has begun
    bool _destroyed = false;
    std::shared_ptr<qm::Image> _slotOn2, _slotOn3;
    std::shared_ptr<qm::Quad> _slot2, _slot3;
    std::shared_ptr<qm::TextField> _levelNrTf;
    std::shared_ptr<qm::Container> _coinIcon;
    std::shared_ptr<qm::TextField> _coinsNrTf;
    std::shared_ptr<qm::Button> _getHintBtn;
    std::shared_ptr<qm::Quad> _disabler;
    std::vector<std::shared_ptr<qm::Quad>> _slots;
    std::vector<std::shared_ptr<qm::Image>> _slotOns;
    std::vector<qm::DisplayPtr> _slotItems;
    /// How a held item lands in its slot: its flight while it flies, and the scale it lands at.
    struct SlotFlight {
        qm::TweenHandle tween;
        float scale = 1;
    };
    std::vector<SlotFlight> _slotFlights; // one a held item, in slot order
    /// Where `item`, at `scale`, sits centred in slot `slot`.
    qm::Point slotPlace(std::size_t slot, const qm::DisplayObject& item, float scale) const;
    /// Flies `item` upright and fully shown to its place in slot `slot`, at `scale`.
    qm::TweenHandle flyToSlot(const qm::DisplayPtr& item, std::size_t slot, float scale, double seconds,
                              qm::Ease ease);
};
