/*
 * Shows one hundred door buttons in a scrolling grid of three columns, where the saved records
 * decide which can be tapped. A pick or a home tap first calls leave, which blocks further
 * choices, then fades the screen out and dispatches the signal to move on. For a pick,
 * checkLevelAssets goes out before the fade and openLevel after it, both with the door number
 * counted from 1.
 */
#include "LevelSelectState.h"

#include "Assets.h"
#include "Configurations.h"
#include "engine/Engine.h"

#include <cmath>
#include <string>

using namespace qm;

void LevelSelectState::initialize() {
    State::initialize();
    auto W = static_cast<float>(Assets::realBaseWidth), H = static_cast<float>(Assets::realBaseHeight);
    auto bg = make<Image>(Assets::texture("levelSelectBg"));
    // Each axis has its own scale, so the background fills the screen exactly, even if that
    // stretches it.
    float sx = W / bg->width(), sy = H / bg->height();
    bg->setScaleX(sx);
    bg->setScaleY(sy);
    addChild(bg);

    float cy = std::round(34 * sy);
    _container = make<ScrollContainer>(W, H - cy - 9);
    _container->setY(cy);
    addChild(_container);
    scope().animate(_container);

    auto mask = make<Image>(Assets::texture("levelSelectMask"));
    // The masks are art over the list's edges, and like any picture they take the touches on them.
    mask->setScaleX(sx), mask->setScaleY(sy), mask->setY(33 * sy);
    addChild(mask);
    auto mask2 = make<Image>(Assets::texture("levelSelectMask2"));
    mask2->setScaleX(sx), mask2->setScaleY(sy), mask2->setY(H - 25 * sy);
    addChild(mask2);

    // An invisible touch area for going home; its height follows sx, like its width, and not sy.
    _homeBtn = make<Quad>(std::round(162 * sx), std::round(33 * sx), 0x000000);
    _homeBtn->setX(std::round(29 * sx));
    _homeBtn->setAlpha(0);
    _homeBtn->setTouchHandler([this](const TouchEvent& e) { onHomeTriggered(e); });
    addChild(_homeBtn);

    Store& store = Configurations::store();
    // Stores the starting list when there is none, so that later readers of the store find an
    // array with door 1 unlocked.
    if (!store.get("levelInfos").is_array()) {
        store.set("levelInfos", Configurations::levelInfoList());
        store.flush();
    }
    nlohmann::json list = Configurations::levelInfoList();
    Container& content = _container->content();
    for (int i = 0; i < 100; ++i) {
        bool unlocked = Configurations::levelInfo(list, i + 1).unlocked;
        auto tex = Assets::texture(unlocked ? "levelSelectBtnBg" : "levelSelectBtnBgLocked");
        auto button = make<Button>(tex, tex);
        int n = i + 1;
        std::string label = threeDigits(n);
        float bw = button->width(), bh = button->height();
        button->setLabel(label, "dsDigitalNumbers2", 23, unlocked ? 0x14FFF7 : 0x6D7D82,
                         Rect{0, 12, bw, bh - 8});
        // Subtracting cy turns a screen height into one inside the list, which itself starts at
        // cy. With sy = 1, cy is 34, so i = 4 falls in column 1, row 1, at x = 114 and y = 52 - 34
        // + 100 = 118.
        button->setPosition(static_cast<float>(12 + 102 * (i % 3)),
                            std::round(52 * sy - cy + 100.0f * static_cast<float>(i / 3)));
        // A locked door gets no handler, so tapping it does nothing.
        if (unlocked) {
            button->onTriggered([this, i] { onLevelSelected(i); });
        }
        content.addChild(button);
        _levelButtons.push_back(button);
    }
    const auto& last = _levelButtons.back();
    // An invisible strip that lengthens the content by 16 below the last row.
    auto bot = make<Quad>(50, 16, 0x000000);
    bot->setAlpha(0);
    bot->setY(last->y() + last->height());
    content.addChild(bot);
    // The columns are laid out for a width of 320 and stretched sideways only: at W = 480 the
    // factor is 1.5, while row heights stay as they are.
    content.setScaleX(W / 320);

    // Only made here; leave lays it over everything else when the screen is on its way out.
    _disabler = make<Quad>(W, H, 0x241A0E);
    _disabler->setAlpha(0);

    setAlpha(0);
    scope().tween(shared_from_this(), 0.35).to(Prop::Alpha, 1).ease(Ease::Linear);
}

void LevelSelectState::leave() {
    _leaving = true;
    addChild(_disabler);
}

void LevelSelectState::onHomeTriggered(const TouchEvent& e) {
    // Only the start of a touch counts, so the later events of the same touch are ignored.
    if (!e.began() || _leaving) {
        return;
    }
    Engine::current().sounds().play("btnClick");
    leave();
    scope().tween(shared_from_this(), 0.35).to(Prop::Alpha, 0).ease(Ease::Linear).onComplete([this] {
        backToHome.dispatch();
    });
}

void LevelSelectState::onLevelSelected(int index) {
    // A finger that scrolled the list picks nothing; after the first pick or home tap, nothing more.
    if (_container->isScrolling() || _leaving) {
        return;
    }
    Engine::current().sounds().play("btnClick");
    leave();
    int n = index + 1;
    checkLevelAssets.dispatch(n);
    scope().tween(shared_from_this(), 0.35).to(Prop::Alpha, 0).ease(Ease::Linear).onComplete([this, n] {
        openLevel.dispatch(n);
    });
}

void LevelSelectState::destroy() {
    // Released first, since the fade's callbacks dispatch the signals that are emptied next.
    scope().release();
    backToHome.removeAll();
    checkLevelAssets.removeAll();
    openLevel.removeAll();
    for (const auto& b : _levelButtons) {
        b->clearTriggered();
    }
    _levelButtons.clear();
    _homeBtn->clearTouchHandler();
    removeChildren();
    State::destroy();
}
