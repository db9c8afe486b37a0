/*
 * Builds the title screen on a background scaled to the screen's width, with the logo and buttons
 * placed in that picture's own coordinates. The handlers are attached only once the fade-in ends,
 * so earlier taps start nothing. Play locks the buttons, fades the screen out and then dispatches
 * playClicked, while the other buttons act at once.
 */
#include "HomePageState.h"

#include "Assets.h"
#include "Configurations.h"
#include "Main.h"
#include "engine/Engine.h"

#include <cmath>

using namespace qm;

namespace {
void click() {
    Engine::current().sounds().play("btnClick");
}
} // namespace

// Needs _b and _bgY, so the background must be placed first. With _b = 1.5 and _bgY = -20, the
// point (98, 320.5) lands at x = 147 and y = round(460.75) = 461. No x offset is needed, as the
// background spans the full width.
void HomePageState::addOnBackground(const DisplayPtr& object, float a, float c) {
    object->setScale(_b);
    object->setPosition(std::round(a * _b), std::round(_bgY + c * _b));
    addChild(object);
}

std::shared_ptr<Button> HomePageState::addButton(const char* texture, float a, float c) {
    auto button = make<Button>(Assets::texture(texture), Assets::texture(std::string(texture) + "Down"));
    addOnBackground(button, a, c);
    return button;
}

void HomePageState::initialize() {
    State::initialize();
    auto W = static_cast<float>(Assets::realBaseWidth), H = static_cast<float>(Assets::realBaseHeight);
    addChild(make<Quad>(W, H, 0x010607));
    auto bg = make<Image>(Assets::texture("homePageBg"));
    bg->setWidth(W);
    _b = bg->scaleX();
    // The same scale on both axes keeps the proportions. A picture taller than the screen gets a
    // negative y and loses its top and bottom; a shorter one leaves the dark quad showing.
    bg->setScaleY(_b);
    bg->setPosition(std::trunc(W / 2) - std::trunc(bg->width() / 2),
                    std::trunc(H / 2) - std::trunc(bg->height() / 2));
    _bgY = bg->y();
    addChild(bg);

    addOnBackground(make<Image>(Assets::texture("logo")), 94.5f, 33);

    _playButton = addButton("playBtn", 103.25f, 172);
    _exitButton = addButton("exitBtn", 240, 118);
    _moreGamesButton = addButton("moreGamesBtn", 252.25f, 200.25f);
    _guideButton = addButton("guideBtn", 172.25f, 318.5f);
    _rateButton = addButton("rateBtn", 98, 320.5f);
    _fbButton = addButton("shareBtn", 34.5f, 267.25f);
    addOnBackground(make<Image>(Assets::texture("shareText")), 20, 240.5f);
    // Both sound buttons share one spot, and one of them is visible at a time: volume1 while sound
    // is on, volume2 while it is muted.
    _soundVolume1 = addButton("volume1", 27.5f, 118);
    _soundVolume2 = addButton("volume2", 27.5f, 118);
    bool muted = Engine::current().sounds().muted();
    _soundVolume1->setVisible(!muted);
    _soundVolume2->setVisible(muted);

    setAlpha(0);
    scope().tween(shared_from_this(), 0.35).to(Prop::Alpha, 1).ease(Ease::Linear).onComplete([this] {
        attachHandlers();
    });
}

void HomePageState::attachHandlers() {
    Main& main = Main::instance();
    _playButton->onTriggered([this] { onPlayBtnTriggered(); });
    _exitButton->onTriggered([] {
        click();
        Engine::current().device().quit();
    });
    _moreGamesButton->onTriggered([&main] {
        click();
        main.openAddress(main.addresses().makerPage, "QM_MAKER_PAGE_URL");
    });
    _rateButton->onTriggered([&main] {
        click();
        main.openAddress(main.addresses().storePage, "QM_STORE_PAGE_URL");
    });
    _fbButton->onTriggered([&main] {
        click();
        main.shareOnFB();
    });
    _guideButton->onTriggered([&main] {
        click();
        main.displayInterstitialBeforeGuide();
    });
    _soundVolume1->onTriggered([this] { onSound1Touched(); });
    _soundVolume2->onTriggered([this] { onSound2Touched(); });
}

void HomePageState::onPlayBtnTriggered() {
    click();
    // Keeps a second tap during the 0.35 second fade from dispatching playClicked again or
    // starting another action.
    for (const auto& b : {_playButton, _rateButton, _exitButton, _moreGamesButton, _fbButton, _guideButton}) {
        b->setEnabled(false);
    }
    _soundVolume1->setTouchable(false);
    _soundVolume2->setTouchable(false);
    scope().tween(shared_from_this(), 0.35).to(Prop::Alpha, 0).ease(Ease::Linear).onComplete([this] {
        playClicked.dispatch();
    });
}

void HomePageState::storeMute(bool mute) {
    Engine::current().sounds().setMute(mute);
    Configurations::store().set("muteSounds", mute);
    Configurations::store().flush();
}

void HomePageState::onSound1Touched() {
    // The click is asked for before storeMute(true), while sound is still on.
    click();
    _soundVolume1->setVisible(false);
    _soundVolume2->setVisible(true);
    storeMute(true);
}

void HomePageState::onSound2Touched() {
    click();
    _soundVolume1->setVisible(true);
    _soundVolume2->setVisible(false);
    storeMute(false);
}

void HomePageState::destroy() {
    // The scope goes first, because its tween callbacks use this screen and its buttons. The
    // button handlers hold a bare pointer to the screen too, so they are cleared as well.
    scope().release();
    for (const auto& b : {_playButton, _exitButton, _moreGamesButton, _guideButton, _rateButton, _fbButton,
                          _soundVolume1, _soundVolume2}) {
        b->clearTriggered();
    }
    removeChildren();
    playClicked.removeAll();
    State::destroy();
}
