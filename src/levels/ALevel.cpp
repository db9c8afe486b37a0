#include "levels/ALevel.h"

#include "Assets.h"
#include "Configurations.h"
#include "Popup.h"
#include "engine/Engine.h"

#include <cmath>
#include <string>

using namespace qm;

namespace {

constexpr float W320 = 320, H430 = 430;

std::string threeDigits(int n) {
    return (n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
}

Engine& engine() {
    return Engine::current();
}

} // namespace

void ALevel::playSound(const std::string& key, std::optional<int> gapMs) {
    engine().sounds().play(key, gapMs);
}

std::weak_ptr<ALevel> ALevel::self() {
    return std::static_pointer_cast<ALevel>(shared_from_this());
}

void ALevel::initialize() {
    State::initialize();
    _topBg = make<Image>(Assets::texture("topBg"));
    addChild(_topBg);
    _toolbarBg = make<Image>(Assets::texture("toolbarBg"));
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
    if (r > 0.95f) {
        sx = 0.95f * H430 * sy / W320;
        setX(roundHalfUp(W / 2 - W320 * sx / 2));
    } else if (r < 0.65f) {
        sy = W320 * sx / 0.65f / H430;
        setY(roundHalfUp((H - 50) / 2 - H430 * sy / 2));
    }
    setScaleX(sx);
    setScaleY(sy);
    setClipRect(Rect{0, 0, W320 * sx, H430 * sy});

    _disabler = make<Quad>(W, H, 0x010C11);
    addChild(_disabler);
    scope().tween(_disabler, 0.35).fadeTo(0).ease(Ease::Linear);
}

void ALevel::update(double seconds) {
    State::update(seconds);
}

void ALevel::refreshCoinsNr() {
    if (_coinsNrTf) {
        _coinsNrTf->setText(std::to_string(Configurations::getUserCoins()));
    }
}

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
    // Slot selection comes with the inventory; a tap on an empty slot does nothing.
    (void)_slotItems;
}

void ALevel::levelCompleted() {
    playSound("arrowClicked", 200);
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
    _opened = true;
    _skipBtn->setVisible(false);
    nlohmann::json list = Configurations::levelInfoList();
    Configurations::setFlag(list, _levelNr + 1, "unlocked");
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
    std::string hint(Configurations::LEVEL_HINTS[static_cast<std::size_t>(_levelNr - 1)].hint);
    Popup* popup = Popup::shared();
    if (info.hintBought) {
        popup->showPopup(-1, "popupTitleHint", hint, "popupBtnOk", [popup] { popup->hidePopup(); });
        return;
    }
    auto weak = self();
    popup->showPopup(
        -1, "popupTitleHint",
        "Do you want to get a hint to this level for " + std::to_string(Configurations::HINT_PRICE) +
            " coins?",
        "popupBtnGetHint",
        [weak] {
            auto door = weak.lock();
            if (!door || door->_destroyed) {
                Popup::shared()->hidePopup();
                return;
            }
            door->buyHint();
        },
        "popupBtnCancel", [popup] { popup->hidePopup(); });
}

void ALevel::buyHint() {
    Popup* popup = Popup::shared();
    double wait = popup->hidePopup(false);
    auto delay = milliseconds(static_cast<int>(std::lround(wait * 1000)));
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
    if (info.skipped) {
        cuickComplete();
        openDoors();
        return;
    }
    Popup* popup = Popup::shared();
    auto weak = self();
    popup->showPopup(
        -1, "popupTitleSkipLevel",
        "Are you sure you want to skip this level for " + std::to_string(Configurations::SKIP_PRICE) +
            " coins?",
        "popupBtnSkip",
        [weak] {
            auto door = weak.lock();
            if (!door || door->_destroyed) {
                Popup::shared()->hidePopup();
                return;
            }
            door->skipLevel();
        },
        "popupBtnCancel", [popup] { popup->hidePopup(); });
}

void ALevel::skipLevel() {
    Popup* popup = Popup::shared();
    double wait = popup->hidePopup(true);
    if (_opened) {
        return;
    }
    if (Configurations::getUserCoins() >= Configurations::SKIP_PRICE) {
        // The price and the skipped record go to the device in one write.
        nlohmann::json list = Configurations::levelInfoList();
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
    _destroyed = true;
    scope().killTweensOf(_disabler);
    _slotItems.clear();
    _slots.clear();
    backToHome.removeAll();
    checkLevelAssets.removeAll();
    goToNextLevel.removeAll();
    _homeBtn->clearTouchHandler();
    _getHintBtn->clearTriggered();
    _skipBtn->clearTriggered();
    for (const auto& area : {_slot1, _slot2, _slot3}) {
        area->clearTouchHandler();
    }
    removeChildren();
    State::destroy();
}
