/*
 * Runs the game from start-up to the hand-over between doors. The constructor puts up a loading
 * screen and queues the shared assets; once they are in, the home screen is set, and from then on
 * one-shot signals from the screens call back into Main, which sets the next screen. Opening a
 * door has two halves that may end in either order: its folder is loaded, and the door is asked
 * for; whichever comes last opens it. Between a finished door and the next there may be a rating
 * prompt or an interstitial, and the number of the door to open is kept until that is over.
 */
#include "Main.h"

#include "Assets.h"
#include "Configurations.h"
#include "HomePageState.h"
#include "HouseAdverts.h"
#include "LevelSelectState.h"
#include "builtin/BuiltinAssets.h"
#include "levels/LevelRegistry.h"

#include <cmath>
#include <iostream>
#include <utility>

using namespace qm;

namespace {

constexpr const char* WALKTHROUGH_PAGE = "walkthrough.html";

/// A file's address for the browser, each part of its path percent-encoded.
std::string fileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const auto& part : std::filesystem::absolute(file).relative_path()) {
        address += "/" + percentEncode(part.string());
    }
    return address;
}

// The sound table, in the order of registration; "bgMusic" comes first, on its own.
constexpr Main::SoundRow SOUND_TABLE[] = {
    {"btnClick", "CLCIK", false, 1},
    {"pinClick", "button", false, 1.5f},
    {"coins", "Coins", false, 0.9f},
    {"itemTaken", "multimedia_button_click_025", false, 1},
    {"itemUsed", "multimedia_button_click_028", false, 0.75f},
    {"levelCompleted", "Funny sound 6", false, 2},
    {"knock", "knock", false, 1},
    {"arrowClicked", "Positive game sound", false, 1},
    {"potBreak", "Pot Smash 1", false, 1},
    {"potBreak3", "Pot Smash 3", false, 1},
    {"iceSpell", "icespell", false, 1},
    {"bookClose", "123819_pemvol_cm-samples-book-close", false, 1},
    {"paint", "Paint", true, 1},
    {"smash", "impact-leatherbelt", false, 1},
    {"swordWhoosh", "Sword Whoosh", false, 1},
    {"weaponSwipe", "weaponswipe01", false, 1.5f},
    {"sharpTick", "Funny sound 8", false, 1},
    {"mailbox", "Mailbox", true, 1},
    {"glassBreak", "Glass Breaking", false, 0.75f},
    {"mosquito", "Mosquito", true, 1},
    {"woodBreak", "Crack_fx2", false, 0.75f},
    {"bookHit", "BookHit", true, 1},
    {"fail", "Funny sound 9", false, 1},
    {"stoneSliding", "stone_sliding", false, 1},
    {"jingleBellsShort", "JingleBellsShort", true, 1.3f},
};

// Gives null both for a name that is not built in and for a picture that cannot be decoded. The
// loading screen relies on this: it leaves such a picture out, and it finds the end of its
// numbered frames by it.
std::shared_ptr<Texture> builtinTexture(Device& device, const std::string& file, float scale) {
    auto bytes = builtin::find(file);
    if (bytes.empty()) {
        return nullptr;
    }
    auto pixels = device.decodePicture(bytes);
    if (!pixels) {
        return nullptr;
    }
    return Texture::whole(std::make_shared<GpuTexture>(device.renderer(), *pixels), scale);
}

} // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const Main::SoundRow> Main::soundTable() {
    return SOUND_TABLE;
}

Main::Main(Engine& engine, Store& store, Outside outside)
    : _engine(engine), _store(store), _addresses(std::move(outside.addresses)),
      _advertAppId(std::move(outside.advertAppId)),
      _interstitialUnitId(std::move(outside.interstitialUnitId)), _adverts(std::move(outside.adverts)),
      _sharing(std::move(outside.sharing)) {
    _instance = this;
    // Without an address from the build, the button leads to the page installed in the program's
    // folder.
    if (_addresses.walkthrough.empty()) {
        _addresses.walkthrough = fileAddress(engine.device().appFolder() / WALKTHROUGH_PAGE);
    }
    // A service handed in by the caller wins. Otherwise the app id decides: empty means no adverts
    // at all, and anything else brings the house adverts, which lead to the maker's page.
    if (!_adverts) {
        if (_advertAppId.empty()) {
            _adverts = std::make_shared<NoAdverts>();
        } else {
            _adverts = std::make_shared<HouseAdverts>(
                [this] { openAddress(_addresses.makerPage, "QM_MAKER_PAGE_URL"); });
        }
    }
    if (!_sharing) {
        _sharing = std::make_shared<BrowserSharing>(engine.device(), _addresses.storePage);
    }
    Configurations::setStore(&store);
    // The loading scale: 1 on screens up to 720 pixels high, else 2.
    _loadingScale = static_cast<float>(engine.device().screen().height) / 480.0f <= 1.5f ? 1 : 2;
    // The loading screen comes first because the end of the shared load, started by
    // onDisplayReady(), hides it and reuses the logo pixels it decoded.
    buildLoadingScreen();
    handleAddedToStage();
    onDisplayReady();
}

// The advert service is shared and may outlive this object, so its handlers, which hold this, go
// first. The state is dropped while Assets::assets and the instance are still set, so a screen
// being taken down can still reach both. The popup and the overlay's children are taken out by
// hand because the engine belongs to the caller and lives on.
Main::~Main() {
    for (auto* events :
         {&_adverts->screenPresented, &_adverts->screenDismissed, &_adverts->leftApplication}) {
        events->removeAll();
    }
    _adverts->adLoaded.removeAll();
    _adverts->adFailed.removeAll();
    _engine.setState(nullptr);
    if (_popup) {
        _popup->removeFromParent();
    }
    _engine.overlay().removeChildren();
    Assets::assets = nullptr;
    _instance = nullptr;
}

// Uses only pictures built into the program, as no asset folder has been loaded yet. The logo and
// the clip are placed relative to the background's stretch, so without a background the container
// stays empty.
void Main::buildLoadingScreen() {
    Device& device = _engine.device();
    std::string s = std::to_string(_loadingScale) + "x";
    auto scale = static_cast<float>(_loadingScale);
    Size screen = _engine.stageSize();
    _loadingImgCnt = make<Container>();
    if (auto bg = builtinTexture(device, "LoadingBg" + s + ".png", scale)) {
        auto image = make<Image>(bg);
        // The background is stretched on each axis by itself, while logo and text keep their
        // proportions by using the larger factor. On a stage of 360 by 640, a background of 320 by
        // 480 gives bx = 1.125, by = 1.333 and k = 1.333, and the logo's top lands at round(104 *
        // 1.333) = 139.
        float bx = screen.width / image->width(), by = screen.height / image->height();
        image->setScaleX(bx);
        image->setScaleY(by);
        _loadingImgCnt->addChild(image);
        float k = std::max(bx, by);
        if (auto bytes = builtin::find("Logo" + s + ".png"); !bytes.empty()) {
            if (auto pixels = device.decodePicture(bytes)) {
                // Kept after the loading screen is built, so that onSharedAssetsLoaded() can make
                // the "logo" texture without decoding the picture again.
                Assets::logoBmd = *pixels;
                auto logo = make<Image>(
                    Texture::whole(std::make_shared<GpuTexture>(device.renderer(), *pixels), scale));
                logo->setScale(k);
                logo->setPosition(std::round(screen.width / 2 - logo->width() / 2), std::round(104 * by));
                _loadingImgCnt->addChild(logo);
            }
        }
        std::vector<TexturePtr> frames;
        // The frames are numbered from 0 without gaps. The first missing number ends the loop, so
        // a gap would cut off the frames behind it.
        for (int i = 0;; ++i) {
            auto frame = builtinTexture(device, "LoadingTxt" + s + "_" + std::to_string(i) + ".png", scale);
            if (!frame) {
                break;
            }
            frames.push_back(frame);
        }
        if (!frames.empty()) {
            _loadingClip = make<MovieClip>(frames, 4.0f);
            _loadingClip->setScale(k);
            _loadingClip->setPosition(std::round(screen.width / 2 - _loadingClip->width() / 2 + 8),
                                      std::round(228 * by));
            _loadingImgCnt->addChild(_loadingClip);
            _scope.animate(_loadingClip);
        }
    }
    showLoadingScreen(true);
}

// Calls may repeat the present state: the end of a door's load hides the screen, and
// openLevelTriggered() then hides it again. Whether the container has a parent is also what
// screenName() goes by.
void Main::showLoadingScreen(bool show) {
    // The clip turns only while it shows: turning unseen, it would have every still screen redrawn four
    // times a second. While it shows, loading may take more of each step.
    _engine.setUploadBudgetMs(show ? Engine::LOADING_UPLOAD_BUDGET_MS : Engine::PLAY_UPLOAD_BUDGET_MS);
    if (show) {
        _engine.overlay().addChild(_loadingImgCnt);
        if (_loadingClip) {
            _loadingClip->play();
        }
    } else {
        _loadingImgCnt->removeFromParent();
        if (_loadingClip) {
            _loadingClip->stop();
        }
    }
}

void Main::handleAddedToStage() {
    // The service is started before initAdsInterstitial() asks it for the first advert.
    if (_adverts->isSupported()) {
        _adverts->start(_advertAppId);
    }
    if (_sharing->isSupported()) {
        _sharing->create();
    }
    initAdsInterstitial();
    _engine.backKeyUp.add([this] { handleHardwareKeysUp(); });
    // The system's request to end the game is the window closing or a signal: it ends the loop.
}

void Main::onDisplayReady() {
    // The stage size and the asset manager are published before loading starts, because the popup
    // and the screens built at its end read them.
    Size points = _engine.stageSize();
    Assets::realBaseWidth = static_cast<int>(points.width);
    Assets::realBaseHeight = static_cast<int>(points.height);
    Assets::assets = &_engine.assets();
    AssetManager& assets = _engine.assets();
    assets.setMusicNames({MUSIC_FILE});
    std::filesystem::path app = _engine.device().appFolder();
    std::string f = std::to_string(_engine.assetScale()) + "x";
    assets.enqueue(app / "assets" / f);
    assets.enqueue(app / "roomAssets" / f / "general");
    assets.enqueue(app / "sounds");
    _engine.sounds().setMasterVolume(0.75f);
    assets.loadQueue(
        [this](double progress) {
            // Progress is reported many times on the way; only the final 1.0 moves the game on.
            if (progress == 1.0) {
                onSharedAssetsLoaded();
            }
        },
        [this](const std::string& file, const std::string& why) { fail(file, why); });
}

// Ends the game when a shared asset is broken, since no screen can do without them. A door's own
// folder failing is milder and goes through leaveBrokenDoor() instead.
void Main::fail(const std::string& file, const std::string& why) {
    _fatalError = "cannot start: " + file + ": " + why;
    std::cerr << "quillmarsh: " << _fatalError << '\n';
    _engine.device().quit();
}

void Main::registerSounds() {
    SoundManager& sounds = _engine.sounds();
    AssetManager& assets = _engine.assets();
    // The music can be registered only now, after the shared load, because its handle comes from
    // the asset manager.
    sounds.registerSound("bgMusic", assets.sound(MUSIC_FILE), true, 0.45f, -1, SoundManager::Group::Music);
    sounds.play("bgMusic");
    for (const SoundRow& row : SOUND_TABLE) {
        SoundHandle h = 0;
        // Built-in sounds are found by file name, so "Paint" is looked up as "Paint.ogg", and go
        // straight to the audio device. The others were loaded with the sounds folder and are
        // known by their bare name.
        if (row.builtIn) {
            auto bytes = builtin::find(std::string(row.source) + ".ogg");
            h = bytes.empty() ? 0 : _engine.device().audio().loadEffect(bytes);
        } else {
            h = assets.sound(row.source);
        }
        if (h == 0) {
            std::cerr << "quillmarsh: the sound \"" << row.source << "\" is missing; \"" << row.key
                      << "\" stays silent\n";
        }
        // A missing sound is still registered, with handle 0, so that every key of the table
        // exists and one lost file does not stop the game.
        sounds.registerSound(row.key, h, false, row.volume, 0, SoundManager::Group::Effects);
    }
}

void Main::onSharedAssetsLoaded() {
    showLoadingScreen(false);
    // The mute setting is applied before registerSounds(), which starts the music; the other way
    // round, a muted game could be heard for a moment. A value that is absent or not a boolean
    // counts as not muted.
    const auto& mute = _store.get("muteSounds");
    _engine.sounds().setMute(mute.is_boolean() && mute.get<bool>());
    registerSounds();
    if (!Assets::logoBmd.rgba.empty()) {
        // Made from the loading screen's picture, so it keeps that picture's size in points.
        auto logo = Texture::whole(std::make_shared<GpuTexture>(_engine.device().renderer(), Assets::logoBmd),
                                   static_cast<float>(_loadingScale));
        _engine.assets().addTexture("logo", logo);
        // The pixels now live in the texture, so the copy in memory is let go.
        Assets::logoBmd = {};
    }
    _started = true;
    showHomeScreen();
    // The popup cannot be made earlier: its constructor looks up shared textures and the stage
    // size.
    _popup = make<Popup>();
    _engine.stage().addChild(_popup);
    _engine.device().keepAwake();
}

void Main::showHomeScreen() {
    auto home = make<HomePageState>();
    home->playClicked.addOnce([this] { onPlayClicked(); });
    _engine.setState(home);
    // Whoever is on the home screen no longer waits for a door, so an interstitial that ends late
    // must not pull them into one.
    _levelNrToOpenAfterInterstitial = -1;
}

void Main::onPlayClicked() {
    // A new select screen is made for each visit, so handlers that fire once are enough, and a
    // second tap on a door cannot open it twice.
    auto select = make<LevelSelectState>();
    select->backToHome.addOnce([this] { backToHomeTriggered(); });
    select->checkLevelAssets.addOnce([this](int n) { checkLevelAssetsTriggered(n); });
    select->openLevel.addOnce([this](int n) { openLevelTriggered(n); });
    _engine.setState(select);
}

// The common way home from the select screen, from a door and from the back key.
void Main::backToHomeTriggered() {
    hideBanner();
    showHomeScreen();
}

// Starts loading a door's folder unless it is already in. It can run well before the door is asked
// for. Numbers outside 1 to 100 are ignored, so a request for the door after the last one does no
// harm.
void Main::checkLevelAssetsTriggered(int levelNr) {
    if (levelNr > 100 || levelNr < 1) {
        return;
    }
    auto index = static_cast<std::size_t>(levelNr);
    // The list is indexed by door number, so slot 0 stays unused, and it grows on demand: loading
    // door 7 first makes it 8 long.
    if (_levelAssetsLoadedStatuses.size() > index && _levelAssetsLoadedStatuses[index]) {
        return;
    }
    // Forgetting the earlier failure makes this a fresh attempt. Were the entry kept,
    // openLevelTriggered() would report the old error instead of waiting for the new load.
    _failedFolders.erase(levelNr);
    AssetManager& assets = _engine.assets();
    std::string f = std::to_string(_engine.assetScale()) + "x";
    assets.enqueue(_engine.device().appFolder() / "roomAssets" / f / std::to_string(levelNr));
    assets.loadQueue(
        [this, index](double progress) {
            if (progress != 1.0) {
                return;
            }
            if (_levelAssetsLoadedStatuses.size() <= index) {
                _levelAssetsLoadedStatuses.resize(index + 1, false);
            }
            _levelAssetsLoadedStatuses[index] = true;
            // The door waited for need not be the one whose load this call belongs to, so its own
            // flag is checked before it is opened.
            int waiting = _levelNrToOpenAfterAssetsLoaded;
            if (waiting >= 1 && static_cast<std::size_t>(waiting) < _levelAssetsLoadedStatuses.size() &&
                _levelAssetsLoadedStatuses[static_cast<std::size_t>(waiting)]) {
                // Reset before opening, so that the end of a later load does not open the same
                // door again.
                _levelNrToOpenAfterAssetsLoaded = -1;
                showLoadingScreen(false);
                openLevelTriggered(waiting);
            }
        },
        [this, levelNr](const std::string& file, const std::string& why) {
            // A broken door never leaves the player under the loading screen.
            // The notice names the file as installed, not by wherever the game happens to live.
            std::filesystem::path shown =
                std::filesystem::path(file).lexically_relative(_engine.device().appFolder());
            // The relative path is empty when none can be formed and starts with ".." when the
            // file lies outside the program's folder; the full path is shown then. With the
            // program in /opt/game, /opt/game/sounds/a.ogg is shown as sounds/a.ogg, but
            // /tmp/a.ogg stays as it is.
            if (shown.empty() || *shown.begin() == "..") {
                shown = file;
            }
            std::string message =
                "Door " + std::to_string(levelNr) + " could not be loaded: " + shown.string() + ": " + why;
            std::cerr << "quillmarsh: " << message << '\n';
            // The message is kept because the load may fail before the player asks for this door;
            // openLevelTriggered() then finds it here. Only a player already waiting for this door
            // is sent home at once.
            _failedFolders[levelNr] = message;
            if (_levelNrToOpenAfterAssetsLoaded == levelNr) {
                _levelNrToOpenAfterAssetsLoaded = -1;
                leaveBrokenDoor(levelNr);
            }
        });
}

// Expects a message for this door in _failedFolders; both callers make sure of it. The home screen
// is set first and the popup then puts itself on top of the stage.
void Main::leaveBrokenDoor(int levelNr) {
    std::string message = _failedFolders[levelNr];
    showLoadingScreen(false);
    showHomeScreen();
    if (_popup) {
        // A plain pointer, because the popup stores the function below: a shared pointer captured
        // in it would make the popup keep itself alive.
        Popup* popup = _popup.get();
        popup->showPopup(static_cast<float>(Assets::realBaseHeight), "", message, "popupBtnOk",
                         [popup] { popup->hidePopup(); });
    }
}

bool Main::folderLoaded(int levelNr) const {
    auto index = static_cast<std::size_t>(levelNr);
    // The lower bound is tested first, so a negative number, which the cast turns into a huge
    // index, never reaches the list.
    return levelNr >= 1 && index < _levelAssetsLoadedStatuses.size() && _levelAssetsLoadedStatuses[index];
}

// Opens the door if its folder is in, goes home with the stored message if the folder failed, and
// otherwise notes the number and waits under the loading screen. It starts no load itself, so
// checkLevelAssetsTriggered() has to be called for the same number, as pickDoor() does just
// before.
void Main::openLevelTriggered(int levelNr) {
    if (!folderLoaded(levelNr)) {
        if (_failedFolders.contains(levelNr)) {
            leaveBrokenDoor(levelNr);
            return;
        }
        _levelNrToOpenAfterAssetsLoaded = levelNr;
        showLoadingScreen(true);
        return;
    }
    showLoadingScreen(false);
    auto door = LevelRegistry::create(levelNr);
    // A number the registry has no door for leads home instead of to an empty stage.
    if (!door) {
        hideBanner();
        showHomeScreen();
        return;
    }
    ++_levelsOpened;
    door->backToHome.addOnce([this] { backToHomeTriggered(); });
    door->checkLevelAssets.addOnce([this](int n) { checkLevelAssetsTriggered(n); });
    door->goToNextLevel.addOnce([this](int n) { gotoNextLevelTriggered(n); });
    _engine.setState(door);
    showBanner();
}

void Main::gotoNextLevelTriggered(int prevLevelNr) {
    // An empty state replaces the finished door at once, so the door is gone while a prompt or an
    // advert is up.
    _engine.setState(make<State>());
    hideBanner();
    if (prevLevelNr >= 100) {
        _levelsOpened = 0;
        showCheckForUpdatesPopup();
        return;
    }
    // The counter goes up with each door opened, also one picked from the list. Starting from 0,
    // doors 1 to 10 played in a row bring it to 10, so finishing door 10 shows the prompt, which
    // then leads to door 11.
    if (_levelsOpened >= 10) {
        _levelsOpened = 0;
        showRatePopup(prevLevelNr + 1);
        return;
    }
    // With adverts, every third finish that brings no prompt waits for an interstitial.
    if (_adverts->isSupported() && ++_levelsCountForInterstitial == 3) {
        _levelsCountForInterstitial = 0;
        // Set before the request, because the request may fail on the spot and endInterstitial()
        // then opens the door from this field.
        _levelNrToOpenAfterInterstitial = prevLevelNr + 1;
        requestInterstitial();
        return;
    }
    openLevelTriggered(prevLevelNr + 1);
}

void Main::showRatePopup(int levelNr) {
    Popup* popup = _popup.get();
    // Both buttons lead on to the next door; the first also opens the store page. The door waits
    // until the popup has slid away: hidePopup() returns 0.4 seconds, which makes a delay of 400
    // ms.
    auto after = [this, popup, levelNr](bool rate) {
        double wait = popup->hidePopup();
        _scope.after(milliseconds(static_cast<int>(std::lround(wait * 1000))), [this, levelNr, rate] {
            openLevelTriggered(levelNr);
            if (rate) {
                openAddress(_addresses.storePage, "QM_STORE_PAGE_URL");
            }
        });
    };
    popup->showPopup(
        static_cast<float>(Assets::realBaseHeight), "popupTitleRate",
        "Rate our game if you like it so far. Thanks!", "popupBtnILikeIt", [after] { after(true); },
        "popupBtnLater", [after] { after(false); });
}

void Main::showCheckForUpdatesPopup() {
    Popup* popup = _popup.get();
    // Works like the rating prompt, but leads home, as no door follows the last one.
    auto after = [this, popup](bool rate) {
        double wait = popup->hidePopup();
        _scope.after(milliseconds(static_cast<int>(std::lround(wait * 1000))), [this, rate] {
            showHomeScreen();
            if (rate) {
                openAddress(_addresses.storePage, "QM_STORE_PAGE_URL");
            }
        });
    };
    popup->showPopup(
        static_cast<float>(Assets::realBaseHeight), "",
        "If you liked the game so far, give us a good rating! We have updates with more levels coming "
        "soon.",
        "popupBtnILikeIt", [after] { after(true); }, "popupBtnLater", [after] { after(false); });
}

void Main::handleHardwareKeysUp() {
    State* state = _engine.state();
    // There is no state until the shared assets are in, and from the home screen there is nowhere
    // to go back to.
    if (!state || dynamic_cast<HomePageState*>(state)) {
        return;
    }
    // This fade takes the screen's opacity over from any fade of its own, so one return follows.
    _engine.tweens()
        .add({_engine.statePtr()}, 0.25, _scope.id())
        .to(Prop::Alpha, 0)
        .ease(Ease::Linear)
        .onComplete([this] { backToHomeTriggered(); });
}

// The setting's name serves only the message, which tells whoever built the game what to fill in.
void Main::openAddress(const std::string& address, const char* setting) {
    if (address.empty()) {
        std::cerr << "quillmarsh: no address is set for this button (build setting " << setting << ")\n";
        return;
    }
    _engine.device().openUrl(address);
}

void Main::shareOnFB() {
    if (!_sharing->isSupported()) {
        std::cerr
            << "quillmarsh: sharing needs the game's page to link to (build setting QM_STORE_PAGE_URL)\n";
        return;
    }
    _sharing->openComposer("New doors escape game!", "", _addresses.storePage);
}

void Main::displayInterstitialBeforeGuide() {
    if (!_adverts->isSupported()) {
        showGuide();
        return;
    }
    // Raised before the request for the same reason as the door number: the request may end at
    // once. The guide then opens whether the advert was shown or failed.
    _interstitialBeforeGuide = true;
    requestInterstitial();
}

void Main::showGuide() {
    openAddress(_addresses.walkthrough, "QM_WALKTHROUGH_URL");
}

void Main::initAdsInterstitial() {
    if (!_adverts->isSupported()) {
        return;
    }
    // The handlers are in place before the first load, which may report through them.
    _adverts->adLoaded.add([this](bool interstitial) { onAdsReceiveAd(interstitial); });
    _adverts->adFailed.add([this](bool interstitial) { onAdsFailedReceiveAd(interstitial); });
    _adverts->screenPresented.add([this] { onAdsScreenPresented(); });
    _adverts->screenDismissed.add([this] { onAdsScreenDismissed(); });
    _adverts->leftApplication.add([this] { onAdsLeaveApplication(); });
    loadInterstitial();
}

void Main::requestInterstitial() {
    // Marks that somebody is waiting. If no advert is ready, onAdsReceiveAd() sees the mark when
    // one arrives and shows it; without the mark, a loaded advert is just kept for later.
    _interstitialWasRequested = true;
    if (_adverts->isInterstitialReady()) {
        _adverts->showInterstitial();
    } else {
        loadInterstitial();
    }
}

void Main::loadInterstitial() {
    // A request that fails at once is a failed load, so nothing waits for an advert that cannot come.
    if (!_adverts->loadInterstitial(_interstitialUnitId)) {
        onAdsFailedReceiveAd(true);
    }
}

void Main::onAdsReceiveAd(bool interstitial) {
    if (interstitial && _interstitialWasRequested) {
        _adverts->showInterstitial();
    }
}

void Main::onAdsFailedReceiveAd(bool interstitial) {
    if (!interstitial) {
        return;
    }
    // A failed advert is treated like one that has ended, so the waiting door or guide still
    // opens. If the load was only made in advance, nothing waits and endInterstitial() does
    // nothing.
    _interstitialWasRequested = false;
    endInterstitial();
}

void Main::onAdsScreenPresented() {
    // Cleared as soon as the advert is up, so that the next one, loaded on dismissal, is not shown
    // straight after it.
    _interstitialWasRequested = false;
}

void Main::onAdsScreenDismissed() {
    // The next advert is fetched first. If that fails at once, endInterstitial() has already run;
    // the door number is then back at -1, so the call below does not open the door again.
    loadInterstitial();
    endInterstitial();
}

void Main::onAdsLeaveApplication() {
    // The next door is opened while the player is away, and the number is used up so that a later
    // dismissal does not open it again. A waiting guide is left for endInterstitial().
    if (_levelNrToOpenAfterInterstitial >= 1) {
        int next = std::exchange(_levelNrToOpenAfterInterstitial, -1);
        openLevelTriggered(next);
    }
}

void Main::endInterstitial() {
    if (_levelNrToOpenAfterInterstitial >= 1) {
        // The number is taken out before the door opens, so each wait opens one door.
        int next = std::exchange(_levelNrToOpenAfterInterstitial, -1);
        openLevelTriggered(next);
    } else if (_interstitialBeforeGuide) {
        _interstitialBeforeGuide = false;
        showGuide();
    }
}

void Main::showBanner() {
    if (_adverts->isSupported()) {
        _adverts->showBanner();
        (void)_adverts->setBannerVisible(true); // a banner that cannot show costs nothing
    }
}

void Main::hideBanner() {
    if (_adverts->isSupported()) {
        (void)_adverts->setBannerVisible(false);
    }
}

std::string Main::screenName() const {
    // The loading screen lies in the overlay above whatever state is set, so it is asked about
    // first.
    if (_loadingImgCnt && _loadingImgCnt->parent()) {
        return "loading";
    }
    State* state = _engine.state();
    if (!state) {
        return "empty";
    }
    if (dynamic_cast<HomePageState*>(state)) {
        return "home";
    }
    if (dynamic_cast<LevelSelectState*>(state)) {
        return "select";
    }
    if (dynamic_cast<ALevel*>(state)) {
        return "door";
    }
    // Reached by the plain state that stands between two doors.
    return "empty";
}

int Main::activeDoor() const {
    auto* door = dynamic_cast<ALevel*>(_engine.state());
    // The cast gives null for a missing state as well as for a screen that is not a door.
    return door ? door->levelNr() : 0;
}
