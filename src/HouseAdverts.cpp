/*
 * Draws adverts on the game's own stage: a banner in the bottom strip and a full-screen card.
 * Requests for either do nothing until start has been called. An interstitial goes from loading to
 * ready after a delay, and showing it uses up the ready state, so the next card needs a new
 * request. Callers follow all this through the signals of the base class.
 */
#include "HouseAdverts.h"

#include "Assets.h"
#include "engine/Engine.h"
#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>

using namespace qm;

namespace {

constexpr float BANNER_HEIGHT = 50;

std::shared_ptr<Button> cardButton(const char* name, const std::string& down) {
    return make<Button>(Assets::texture(name), Assets::texture(down));
}

} // namespace

HouseAdverts::HouseAdverts(std::function<void()> follow) : _follow(std::move(follow)) {}

// Takes both off the stage, where the card's buttons could otherwise still call into this object.
HouseAdverts::~HouseAdverts() {
    for (const auto& shown : {_banner, _card}) {
        if (shown) {
            shown->removeFromParent();
        }
    }
}

void HouseAdverts::start(const std::string&) {
    _started = true;
}

void HouseAdverts::showBanner() {
    if (!_started) {
        return;
    }
    Engine& engine = Engine::current();
    // Built once and kept: a later call puts the same container on the stage and reports it loaded
    // again.
    if (!_banner) {
        Size screen = engine.stageSize();
        _banner = make<Container>();
        _banner->addChild(make<Quad>(screen.width, BANNER_HEIGHT, 0x061419));
        auto picture = make<Image>(Assets::texture("adBanner"));
        picture->setX(std::round((screen.width - picture->width()) / 2));
        _banner->addChild(picture);
        _banner->setY(screen.height - BANNER_HEIGHT);
        _banner->setVisible(false);
        _banner->setTouchable(false);
    }
    // Just above the active screen, below the message box and everything else the game lays on top.
    engine.stage().addChildAt(_banner, std::min(1, engine.stage().numChildren()));
    adLoaded.dispatch(false);
}

bool HouseAdverts::setBannerVisible(bool visible) {
    if (!_banner || !_banner->parent()) {
        return false;
    }
    _banner->setVisible(visible);
    return true;
}

bool HouseAdverts::loadInterstitial(const std::string& unitId) {
    if (!_started || unitId.empty()) {
        return false;
    }
    // A repeated request counts as a success without starting a second timer, so one arrival is
    // pending at most.
    if (_ready || _loading) {
        return true;
    }
    _loading = true;
    arrive();
    return true;
}

// Checks every 600 ms, with _loading still set, until the pictures are in. If they finish 1000 ms
// after the request, the check at 600 starts another wait and the card arrives at 1200.
void HouseAdverts::arrive() {
    _scope.after(ARRIVAL, [this] {
        // The card is drawn from the shared pictures: it arrives once they are in, and fails without them.
        if (!Assets::assets || Assets::assets->busy()) {
            arrive();
            return;
        }
        // Cleared before the signals go out, so that a handler of adFailed can ask for another
        // interstitial straight away.
        _loading = false;
        if (!Assets::assets->texture("adCard")) {
            adFailed.dispatch(true);
            return;
        }
        _ready = true;
        adLoaded.dispatch(true);
    });
}

void HouseAdverts::showInterstitial() {
    if (!_ready || _card) {
        return;
    }
    _ready = false;
    Engine& engine = Engine::current();
    Size screen = engine.stageSize();
    _card = make<Container>();
    // The backdrop takes every touch while the card shows.
    auto backdrop = make<Quad>(screen.width, screen.height, 0x02090c);
    backdrop->setAlpha(0.93f);
    backdrop->setTouchHandler([](const TouchEvent&) {});
    _card->addChild(backdrop);
    auto card = make<Image>(Assets::texture("adCard"));
    float cardX = std::round((screen.width - card->width()) / 2);
    float cardY = std::round((screen.height - card->height()) / 2);
    card->setPosition(cardX, cardY);
    _card->addChild(card);
    auto follow = cardButton("adFollow", "adFollowDown");
    follow->setPosition(std::round(cardX + (card->width() - follow->width()) / 2),
                        cardY + card->height() - follow->height() - 22);
    follow->onTriggered([this] { closeCard(true); });
    _card->addChild(follow);
    auto close = cardButton("adClose", "adCloseDown");
    close->setPosition(cardX + card->width() - close->width() - 8, cardY + 8);
    close->onTriggered([this] { closeCard(false); });
    _card->addChild(close);
    engine.stage().addChild(_card);
    screenPresented.dispatch();
}

// The card is gone before any signal goes out, so a handler finds no card in its way, and a second
// call does nothing. When followed, the order is leftApplication, _follow, then screenDismissed,
// which also ends a plain close.
void HouseAdverts::closeCard(bool followed) {
    if (!_card) {
        return;
    }
    _card->removeFromParent();
    _card.reset();
    if (followed) {
        leftApplication.dispatch();
        if (_follow) {
            _follow();
        }
    }
    screenDismissed.dispatch();
}
