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

    void playSound(const std::string& key, std::optional<int> gapMs = std::nullopt);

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
    /// The door's record, read fresh from the store.
    std::weak_ptr<ALevel> self();

    int _levelNr;
    bool _opened = false;
    bool _destroyed = false;
    std::shared_ptr<qm::Image> _slotOn2, _slotOn3;
    std::shared_ptr<qm::Quad> _slot2, _slot3;
    std::shared_ptr<qm::TextField> _levelNrTf;
    std::shared_ptr<qm::Container> _coinIcon;
    std::shared_ptr<qm::TextField> _coinsNrTf;
    std::shared_ptr<qm::Button> _getHintBtn;
    std::shared_ptr<qm::Quad> _disabler;
    std::vector<std::shared_ptr<qm::Quad>> _slots;
    std::vector<qm::DisplayPtr> _slotItems;
};
