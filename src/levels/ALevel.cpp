/*
 * Builds and runs what surrounds a door's scene: the display, the three-slot inventory, the paid
 * offers, the saved progress and the fades. initialize stacks the layers, and later methods find
 * their place by index in that stack, so its order matters. Held items sit in _slotItems with
 * _slotFlights in step beside them, while the lit highlight alone records the selected slot. The
 * hint and skip buttons go through askToSpend to buyHint or skipLevel, and a paid skip ends in
 * openDoors. The signals that leave the door wait for the cover's fade, and destroy cuts the
 * handlers.
 */
#include "levels/ALevel.h"

#include "Assets.h"
#include "Configurations.h"
#include "Popup.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace qm;

namespace {

// The door's size in its own coordinates; initialize scales this area to the screen.
constexpr float W320 = 320, H430 = 430;

Engine& engine() {
    return Engine::current();
}

} // namespace

void ALevel::playSound(const std::string& key, std::optional<int> gapMs) {
    engine().sounds().play(key, gapMs);
}

// The cast is needed because shared_from_this yields a base pointer. The door must already be
// owned by a shared_ptr, so this cannot be used in a constructor.
std::weak_ptr<ALevel> ALevel::self() {
    return std::static_pointer_cast<ALevel>(shared_from_this());
}

// The order of the addChild calls is the layer order. It gives 14 children, from _topBg at 0
// through the slot areas at 7 to 9, the hint button at 11 and the skip button at 12, to _disabler
// at 13. liesOverScene, addSlotItem and placeOverSlot1 depend on it.
void ALevel::initialize() {
    State::initialize();
    _topBg = make<Image>(Assets::texture("topBg"));
    addChild(_topBg);
    _toolbarBg = make<Image>(Assets::texture("toolbarBg"));
    // The toolbar's top edge, which puts its bottom on the area's bottom: a toolbar 60 high gives
    // 370.
    float T = H430 - _toolbarBg->height();
    _toolbarBg->setY(T);
    addChild(_toolbarBg);

    std::array<float, 3> slotX{10.5f, 79, 147.5f};
    std::array<std::shared_ptr<Image>*, 3> highlights{&_slotOn1, &_slotOn2, &_slotOn3};
    for (std::size_t i = 0; i < 3; ++i) {
        auto& h = *highlights[i];
        h = make<Image>(Assets::texture("slotOn"));
        h->setName("slot" + std::to_string(i + 1) + "On");
        h->setPosition(slotX[i], T + 2.25f);
        h->setVisible(false);
        addChild(h);
        _slotOns.push_back(h);
    }

    _levelNrTf = make<TextField>(77.0f, 26.0f, threeDigits(_levelNr), "dsDigitalNumbers", 26.0f, 0xFFFFFF);
    _levelNrTf->setPosition(121, 38);
    _levelNrTf->setTouchable(false);
    addChild(_levelNrTf);

    _homeBtn = make<Image>(Assets::texture("homeBtn"));
    _homeBtn->setPosition(228.75f, T + 6.75f);
    _homeBtn->setAlpha(0);
    _homeBtn->setTouchHandler([this](const TouchEvent& e) { onHomeTouched(e); });
    addChild(_homeBtn);

    std::array<std::shared_ptr<Quad>*, 3> areas{&_slot1, &_slot2, &_slot3};
    for (std::size_t i = 0; i < 3; ++i) {
        auto& a = *areas[i];
        // The touch area takes its size from _slotOn1, so the highlights must exist first. It is a
        // layer of its own above the held items, so one handler serves a slot whether it is full
        // or empty.
        a = make<Quad>(_slotOn1->width(), _slotOn1->height(), 0x000000);
        a->setPosition(slotX[i], T + 2.25f);
        a->setAlpha(0);
        a->setTouchHandler([this](const TouchEvent& e) { onSlotTouched(e); });
        addChild(a);
        _slots.push_back(a);
    }

    _coinIcon = make<Container>();
    _coinIcon->setPosition(10, 17);
    _coinsNrTf = make<TextField>(64.0f, 20.0f, "", "colfaxMediumNumbers", 16.0f, 0xFFFFFF);
    _coinsNrTf->setPosition(38, 14);
    _coinsNrTf->setTouchable(false);
    _coinIcon->addChild(_coinsNrTf);
    addChild(_coinIcon);
    refreshCoinsNr();

    _getHintBtn = make<Button>(Assets::texture("getHintBtn"), Assets::texture("getHintBtnDown"));
    _getHintBtn->setPosition(226, 28.5f);
    _getHintBtn->onTriggered([this] { onGetHelpTriggered(); });
    addChild(_getHintBtn);

    _skipBtn = make<Button>(Assets::texture("skipBtn"), Assets::texture("skipBtnDown"));
    _skipBtn->setPosition(280, T - 40);
    _skipBtn->onTriggered([this] { onSkipTriggered(); });
    addChild(_skipBtn);

    // Fit the door area to the screen less the banner strip, keeping its shape between 0.65 and 0.95.
    auto W = static_cast<float>(Assets::realBaseWidth), H = static_cast<float>(Assets::realBaseHeight);
    float sx = W / W320, sy = (H - 50) / H430;
    float r = (W320 * sx) / (H430 * sy);
    // Too wide: the height stays and the width shrinks, centred. With W 500 and H 480, sy is 1 and
    // r is 1.16, so sx becomes 1.277, the door is 408.5 wide and x is 46.
    if (r > 0.95f) {
        sx = 0.95f * H430 * sy / W320;
        setX(roundHalfUp(W / 2 - W320 * sx / 2));
    } else if (r < 0.65f) {
        // Too narrow: the width stays and the height shrinks, centred above the banner strip. With
        // W 320 and H 568, r is 0.62, so sy becomes 1.145, the door is 492.3 high and y is 13.
        sy = W320 * sx / 0.65f / H430;
        setY(roundHalfUp((H - 50) / 2 - H430 * sy / 2));
    }
    setScaleX(sx);
    setScaleY(sy);
    setClipRect(Rect{0, 0, W320 * sx, H430 * sy});

    // Starts opaque and fades away to reveal the door. It is added last so that it covers
    // everything, and the ways out fade the same quad back in.
    _disabler = make<Quad>(W, H, 0x010C11);
    addChild(_disabler);
    scope().tween(_disabler, 0.35).fadeTo(0).ease(Ease::Linear);
}

void ALevel::update(double seconds) {
    State::update(seconds);
}

bool ALevel::liesOverScene(const DisplayObject& o) const {
    const DisplayObject* layer = &o;
    // Climbs to the ancestor that is a direct child of the door, since only that one has an index
    // to compare. The door itself, or an object outside it, runs out of parents and gives false.
    while (layer->parent() != this) {
        if (!layer->parent()) {
            return false; // not in the door at all
        }
        layer = layer->parent();
    }
    int at = getChildIndex(layer);
    return at >= getChildIndex(_topBg.get()) && at <= getChildIndex(_disabler.get());
}

void ALevel::refreshCoinsNr() {
    // The field is null until initialize has built it; a call before that does nothing.
    if (_coinsNrTf) {
        _coinsNrTf->setText(std::to_string(Configurations::getUserCoins()));
    }
}

// Leaving starts on the press, not the release. The signal waits for the cover to turn opaque,
// 0.35 s later.
void ALevel::onHomeTouched(const TouchEvent& e) {
    if (e.began()) {
        playSound("btnClick");
        _homeBtn->setAlpha(1);
        _disabler->setVisible(true);
        scope().tween(_disabler, 0.35).fadeTo(1).ease(Ease::Linear).onComplete([this] {
            backToHome.dispatch();
        });
    } else if (e.ended()) {
        _homeBtn->setAlpha(0);
    }
}

void ALevel::onSlotTouched(const TouchEvent& e) {
    if (!e.began()) {
        return;
    }
    const auto* slot = dynamic_cast<const Quad*>(e.currentTarget);
    // A tap on the selected slot clears the selection. A tap on an empty slot is silent, yet still
    // drops the old selection: with items in slots 1 and 2 and slot 1 lit, tapping slot 3 unlights
    // both and returns null.
    if (getSelectedSlot() != slot) {
        if (selectSlot(slot)) {
            playSound("btnClick");
        }
    } else {
        playSound("btnClick");
        deSelectSlots();
    }
}

// Lights the given slot and unlights the other filled ones in one pass, so at most one item glows.
// Empty slots are not visited and so cannot be lit; null matches no slot and gives null.
DisplayPtr ALevel::selectSlot(const Quad* slot) {
    DisplayPtr chosen;
    for (std::size_t i = 0; i < _slotItems.size() && i < _slots.size(); ++i) {
        bool lit = _slots[i].get() == slot;
        _slotOns[i]->setVisible(lit);
        _slotItems[i]->setGlow(lit ? std::optional<Glow>(Glow{0xFFFFFF, 1, 0.5f}) : std::nullopt);
        if (lit) {
            chosen = _slotItems[i];
        }
    }
    return chosen;
}

// Runs over the highlights, not the items, because there are three highlights however few items
// are held.
void ALevel::deSelectSlots() {
    for (std::size_t i = 0; i < _slotOns.size(); ++i) {
        _slotOns[i]->setVisible(false);
        if (i < _slotItems.size()) {
            _slotItems[i]->setGlow(std::nullopt);
        }
    }
}

// An item and its slot share an index. An item that is not held leaves the selection as it was.
void ALevel::selectSlotItem(const DisplayPtr& item) {
    for (std::size_t i = 0; i < _slotItems.size(); ++i) {
        if (_slotItems[i] == item) {
            selectSlot(_slots[i].get());
            return;
        }
    }
}

// Reads the selection back from the highlights' visibility, as no separate field holds it.
Quad* ALevel::getSelectedSlot() const {
    for (std::size_t i = 0; i < _slotOns.size(); ++i) {
        if (_slotOns[i]->visible()) {
            return _slots[i].get();
        }
    }
    return nullptr;
}

DisplayPtr ALevel::getSelectedSlotItem() const {
    for (std::size_t i = 0; i < _slotItems.size(); ++i) {
        if (_slotOns[i]->visible()) {
            return _slotItems[i];
        }
    }
    return nullptr;
}

bool ALevel::isItemInSlots(const DisplayPtr& item) const {
    return std::find(_slotItems.begin(), _slotItems.end(), item) != _slotItems.end();
}

// An item nested in a group moves with its whole group, as only the group is a direct child of the
// door. An item with no parent is added as it is.
void ALevel::moveToLayer(const DisplayPtr& item, int index) {
    DisplayPtr layer = item;
    while (layer->parent() && layer->parent() != this) {
        layer = layer->parent()->shared_from_this();
    }
    addChildAt(layer, index);
}

void ALevel::placeOverSlot1(const std::shared_ptr<Image>& image, std::optional<float> inset) {
    if (inset) {
        image->setPosition(_slot1->x() + *inset, _slot1->y() + *inset);
    } else {
        image->setPosition(roundHalfUp(_slot1->x() + _slot1->width() / 2 - image->width() / 2),
                           roundHalfUp(_slot1->y() + _slot1->height() / 2 - image->height() / 2));
    }
    // Relies on the skip button and the cover being the last two children. With 14 children the
    // image goes in at 12 and pushes the skip button to 13.
    addChildAt(image, numChildren() - 2);
}

bool ALevel::addSlotItem(const DisplayPtr& item, bool quickAdd, float zoom) {
    if (_slotItems.size() >= 3 || isItemInSlots(item)) {
        return false;
    }
    // Any index below _slot1's keeps the item under the touch areas, so taps still reach the slot
    // and not the item.
    moveToLayer(item, getChildIndex(_slot1.get()) - 1);
    // The largest scale, at most 1, at which the item fits its slot less 15 points each way.
    float sx = item->scaleX(), sy = item->scaleY();
    // Dividing by the current scale gives the unscaled size; fabs copes with mirrored items, and a
    // scale of 0 counts as 1 to avoid dividing by zero.
    float w1 = item->width() / std::fabs(sx == 0 ? 1 : sx), h1 = item->height() / std::fabs(sy == 0 ? 1 : sy);
    float slotW = _slot1->width(), slotH = _slot1->height();
    // A zoom of -1 asks for the fitted scale. In a 65 by 65 slot, an item of 100 by 40 gets the
    // least of 0.5, 1.25 and 1, so 0.5.
    float s = zoom != -1 ? zoom : std::min({(slotW - 15) / w1, (slotH - 15) / h1, 1.0f});
    std::size_t k = _slotItems.size();
    _slotItems.push_back(item);
    if (quickAdd) {
        Point place = slotPlace(k, *item, s);
        item->setRotation(0);
        item->setScale(s);
        item->setPosition(place.x, place.y);
        item->setAlpha(1);
        item->setVisible(true);
        // No flight takes place, but the entry is still needed: _slotFlights is indexed together
        // with _slotItems.
        _slotFlights.push_back({.scale = s});
        return true;
    }
    item->setVisible(true);
    _slotFlights.push_back({.tween = flyToSlot(item, k, s, 0.7, Ease::QuartInOut), .scale = s});
    return true;
}

// Centres the scaled local bounds in the slot, then corrects for the pivot, which is the point
// that x and y position. For a slot at x 10.5 and 61 wide, an item 40 wide at scale 0.5 with
// bounds starting at 0 gets x 31 with pivot 0, or 41 with pivot 20. It uses the scale passed in,
// so it can be asked before the item is scaled.
Point ALevel::slotPlace(std::size_t slot, const DisplayObject& item, float scale) const {
    Rect lb = item.localBounds();
    const Quad& box = *_slots[slot];
    return {
        roundHalfUp(box.x() + box.width() / 2 - lb.width * scale / 2 + item.pivotX() * scale - lb.x * scale),
        roundHalfUp(box.y() + box.height() / 2 - lb.height * scale / 2 + item.pivotY() * scale -
                    lb.y * scale)};
}

// The target is worked out for the final scale, so position and size agree on landing. The handle
// lets removeSlotItem stop or redirect the flight.
TweenHandle ALevel::flyToSlot(const DisplayPtr& item, std::size_t slot, float scale, double seconds,
                              Ease ease) {
    Point place = slotPlace(slot, *item, scale);
    Tween& flight = scope()
                        .tween(item, seconds)
                        .to(Prop::Rotation, 0)
                        .scaleTo(scale)
                        .moveTo(place.x, place.y)
                        .to(Prop::Alpha, 1)
                        .ease(ease);
    return engine().tweens().handleOf(flight);
}

void ALevel::removeSlotItem(const DisplayPtr& item, bool hideItem) {
    auto it = std::find(_slotItems.begin(), _slotItems.end(), item);
    std::size_t moved = _slotItems.size(); // the first slot whose item moves up
    if (it != _slotItems.end()) {
        moved = static_cast<std::size_t>(it - _slotItems.begin());
        _slotOns[moved]->setVisible(false);
        item->setGlow(std::nullopt);
        _slotFlights[moved].tween.stop(); // a used item flies no further
        if (hideItem) {
            item->setVisible(false);
        }
        _slotItems.erase(it);
        // Both lists lose the same index, or later flights would belong to the wrong items.
        _slotFlights.erase(_slotFlights.begin() + static_cast<std::ptrdiff_t>(moved));
    }
    // The rest take their slots' places at once. One still flying flies on, and one whose slot changed
    // finishes its flight upright, at its slot's scale and fully shown, in the slot it now holds.
    for (std::size_t i = 0; i < _slotItems.size(); ++i) {
        const DisplayPtr& other = _slotItems[i];
        SlotFlight& flight = _slotFlights[i];
        // Landed items only need a new x, as the slots share one y. Taking out slot 2's item gives
        // moved 1: a flight to slot 1 is left alone, while one to slot 3 is redirected to slot 2.
        if (!flight.tween.running()) {
            other->setX(roundHalfUp(_slots[i]->x() + _slots[i]->width() / 2 - other->width() / 2 +
                                    other->pivotX() * other->scaleX()));
        } else if (i >= moved) {
            flight.tween.stop();
            flight.tween = flyToSlot(other, i, flight.scale, 0.35, Ease::QuartOut);
        }
    }
}

void ALevel::zoomInItem(const DisplayPtr& item, float zoomLevel, double tweenTime, bool moveToFront) {
    // The signs are kept so that a mirrored item stays mirrored while it grows.
    float signX = item->scaleX() < 0 ? -1.0f : 1.0f, signY = item->scaleY() < 0 ? -1.0f : 1.0f;
    if (moveToFront && item->parent()) {
        Container* p = item->parent();
        p->setChildIndex(item, p->numChildren() - 2);
    }
    float w = item->width(), h = item->height(), sx = item->scaleX(), sy = item->scaleY();
    scope()
        .tween(item, tweenTime)
        .to(Prop::ScaleX, zoomLevel * signX)
        .to(Prop::ScaleY, zoomLevel * signY)
        .to(Prop::X, item->x() + (item->pivotX() - w / 2) * (zoomLevel * signX - sx))
        .to(Prop::Y, item->y() + (item->pivotY() - h / 2) * (zoomLevel * signY - sy))
        .ease(Ease::Linear);
}

// Returns to scale 1 or -1, whatever the scale before. The width is divided by the scale first: 52
// at 1.3 is 40 again, and x moves back by 6.
void ALevel::zoomOutItem(const DisplayPtr& item, double tweenTime) {
    float signX = item->scaleX() < 0 ? -1.0f : 1.0f, signY = item->scaleY() < 0 ? -1.0f : 1.0f;
    float w = item->width(), h = item->height(), sx = item->scaleX(), sy = item->scaleY();
    // Held weakly, so the callback does not keep the item alive; it may be gone or without a
    // parent by the time the tween ends.
    std::weak_ptr<DisplayObject> weak = item;
    scope()
        .tween(item, tweenTime)
        .to(Prop::ScaleX, signX)
        .to(Prop::ScaleY, signY)
        .to(Prop::X, item->x() - (item->pivotX() - w / std::fabs(sx) / 2) * (sx - signX))
        .to(Prop::Y, item->y() - (item->pivotY() - h / std::fabs(sy) / 2) * (sy - signY))
        .ease(Ease::Linear)
        .onComplete([this, weak] {
            if (auto it = weak.lock(); it && it->parent()) {
                // The layer drops only after the shrinking, so the item stays in front while it is
                // still enlarged.
                it->parent()->setChildIndex(it, getChildIndex(_skipBtn.get()) - 1);
            }
        });
}

void ALevel::levelCompleted() {
    if (_leaving) {
        return; // a second tap on the arrow leads nowhere further
    }
    _leaving = true;
    playSound("arrowClicked", 200);
    // The two signals carry different numbers: door 7 sends 8 here at once, then its own 7 after
    // the fade.
    checkLevelAssets.dispatch(_levelNr + 1);
    _disabler->setVisible(true);
    scope().tween(_disabler, 0.4).fadeTo(1).ease(Ease::Linear).onComplete([this] {
        goToNextLevel.dispatch(_levelNr);
    });
}

void ALevel::openDoors() {
    if (_opened || _destroyed) {
        return;
    }
    // Set before any other work, so a call made from within playOpening returns at once.
    _opened = true;
    _skipBtn->setVisible(false);
    nlohmann::json list = Configurations::levelInfoList();
    Configurations::setFlag(list, _levelNr + 1, "unlocked");
    // Must be read before the flag is set below, or the reward would never be due.
    bool rewardDue = !Configurations::levelInfo(list, _levelNr).completed;
    Configurations::setFlag(list, _levelNr, "completed");
    qm::Store& store = Configurations::store();
    store.set("levelInfos", list);
    if (rewardDue) {
        // The record and its reward go to the device in one write, so a kill cannot split them.
        store.set("usersCoins", Configurations::coinsAfter(Configurations::COINS_PER_LEVEL));
    }
    store.flush();
    refreshCoinsNr();
    playOpening();
}

void ALevel::onGetHelpTriggered() {
    playSound("btnClick");
    LevelInfo info = Configurations::levelInfo(Configurations::levelInfoList(), _levelNr);
    // The hints are indexed from zero: door 1 reads entry 0.
    std::string hint(Configurations::LEVEL_HINTS[static_cast<std::size_t>(_levelNr - 1)].hint);
    Popup* popup = Popup::shared();
    // A hint already bought is shown again without a charge.
    if (info.hintBought) {
        popup->showPopup(-1, "popupTitleHint", hint, "popupBtnOk", [popup] { popup->hidePopup(); });
        return;
    }
    askToSpend("popupTitleHint", "Do you want to get a hint to this level", Configurations::HINT_PRICE,
               "popupBtnGetHint", &ALevel::buyHint);
}

void ALevel::buyHint() {
    Popup* popup = Popup::shared();
    double wait = popup->hidePopup(false);
    // hidePopup returns seconds, and the next box waits that long; 0.35 becomes 350 ms.
    auto delay = milliseconds(static_cast<int>(std::lround(wait * 1000)));
    // The balance is checked here, once the player has agreed, and not when the offer is made.
    if (Configurations::getUserCoins() >= Configurations::HINT_PRICE) {
        // The price and the bought hint go to the device in one write.
        nlohmann::json list = Configurations::levelInfoList();
        Configurations::setFlag(list, _levelNr, "hintBought");
        qm::Store& store = Configurations::store();
        store.set("usersCoins", Configurations::coinsAfter(-Configurations::HINT_PRICE));
        store.set("levelInfos", list);
        store.flush();
        refreshCoinsNr();
        std::string hint(Configurations::LEVEL_HINTS[static_cast<std::size_t>(_levelNr - 1)].hint);
        // The notice is the box's, not the door's: it shows even if the door is left meanwhile.
        Popup::shared()->after(delay, [popup, hint] {
            popup->showPopup(-1, "popupTitleHint", hint, "popupBtnOk", [popup] { popup->hidePopup(); });
        });
    } else {
        Popup::shared()->after(delay, [popup] {
            popup->showPopup(-1, "popupTitleHint",
                             "Unfortunately you don't have enough coins to buy the hint to this level!", "",
                             nullptr, "popupBtnCancel", [popup] { popup->hidePopup(); });
        });
    }
}

void ALevel::onSkipTriggered() {
    playSound("btnClick");
    LevelInfo info = Configurations::levelInfo(Configurations::levelInfoList(), _levelNr);
    // A door skipped on an earlier visit opens again without a charge. The scene takes its solved
    // look before the opening plays.
    if (info.skipped) {
        cuickComplete();
        openDoors();
        return;
    }
    askToSpend("popupTitleSkipLevel", "Are you sure you want to skip this level", Configurations::SKIP_PRICE,
               "popupBtnSkip", &ALevel::skipLevel);
}

// The question comes without its ending: a price of 30 adds " for 30 coins?". onYes has to close
// the box itself, as buyHint and skipLevel both do first.
void ALevel::askToSpend(const std::string& title, const std::string& question, int price,
                        const std::string& yesButton, void (ALevel::*onYes)()) {
    Popup* popup = Popup::shared();
    auto weak = self();
    popup->showPopup(
        -1, title, question + " for " + std::to_string(price) + " coins?", yesButton,
        [weak, onYes] {
            // The locked pointer keeps the door alive while onYes runs. _destroyed is tested too,
            // because a destroyed door may still be held elsewhere.
            auto door = weak.lock();
            if (!door || door->_destroyed) {
                Popup::shared()->hidePopup();
                return;
            }
            (door.get()->*onYes)();
        },
        "popupBtnCancel", [popup] { popup->hidePopup(); });
}

void ALevel::skipLevel() {
    Popup* popup = Popup::shared();
    double wait = popup->hidePopup(true);
    // The door may have been opened while the box was up; returning here avoids a charge for it.
    if (_opened) {
        return;
    }
    if (Configurations::getUserCoins() >= Configurations::SKIP_PRICE) {
        // The price and the skipped record go to the device in one write.
        nlohmann::json list = Configurations::levelInfoList();
        // Marking the door completed before openDoors runs makes its reward check fail, so a skip
        // earns no coins.
        Configurations::setFlag(list, _levelNr, "completed");
        Configurations::setFlag(list, _levelNr, "skipped");
        Configurations::setFlag(list, _levelNr + 1, "unlocked");
        qm::Store& store = Configurations::store();
        store.set("usersCoins", Configurations::coinsAfter(-Configurations::SKIP_PRICE));
        store.set("levelInfos", list);
        store.flush();
        refreshCoinsNr();
        cuickComplete();
        openDoors();
    } else {
        auto delay = milliseconds(static_cast<int>(std::lround(wait * 1000)));
        Popup::shared()->after(delay, [popup] {
            popup->showPopup(-1, "popupTitleSkipLevel",
                             "Unfortunately you don't have enough coins to skip this level!", "", nullptr,
                             "popupBtnCancel", [popup] { popup->hidePopup(); });
        });
    }
}

void ALevel::destroy() {
    // Set first, so that openDoors and a late yes in askToSpend do nothing to this door.
    // initialize must have run, since the buttons are used below without a null check.
    _destroyed = true;
    // The cover's fades capture a bare this in their completion handlers, so they must not outlive
    // the door.
    scope().killTweensOf(_disabler);
    _slotItems.clear();
    _slotFlights.clear();
    _slots.clear();
    backToHome.removeAll();
    checkLevelAssets.removeAll();
    goToNextLevel.removeAll();
    _homeBtn->clearTouchHandler();
    _getHintBtn->clearTriggered();
    _skipBtn->clearTriggered();
    // Goes through the members, as _slots is already empty here.
    for (const auto& area : {_slot1, _slot2, _slot3}) {
        area->clearTouchHandler();
    }
    removeChildren();
    State::destroy();
}
