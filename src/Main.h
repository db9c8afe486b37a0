#pragma once

#include "Adverts.h"
#include "Popup.h"
#include "Sharing.h"
#include "engine/Engine.h"
#include "engine/State.h"
#include "engine/Store.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class HomePageState;
class LevelSelectState;

/// The web addresses that the build sets.
struct Addresses {
    std::string storePage;
    std::string makerPage;
    std::string walkthrough; // empty: the walkthrough page beside the program
};

/// What the build sets toward the outside of the game, and the services that reach it.
struct Outside {
    Addresses addresses;
    std::string advertAppId; // empty: no adverts
    std::string interstitialUnitId;
    /// The services; by default the game's own, made from the settings above.
    std::shared_ptr<AdvertService> adverts;
    std::shared_ptr<SharingService> sharing;
};

/// The application: start-up, the loading screen, which screen is active and the hand-over between doors.
class Main {
public:
    static constexpr bool DEBUG_MODE = false;

    Main(qm::Engine& engine, qm::Store& store, Outside outside);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    static Main& instance() { return *_instance; }

    /// The file of the sounds folder that "bgMusic" streams.
    static constexpr const char* MUSIC_FILE = "Secret Agent Theme";
    /// A key of the sound table and what it plays.
    struct SoundRow {
        const char* key;
        const char* source; // a file of the sounds folder, or a sound built into the program
        bool builtIn;
        float volume;
    };
    /// Every key but "bgMusic", in the order of registration.
    static std::span<const SoundRow> soundTable();

    /// The game cannot go on (a shared picture, font or sound is missing or broken): why.
    const std::string& fatalError() const { return _fatalError; }

    /// What shows, for the test driver: "loading", "home", "select", "door" or "empty".
    std::string screenName() const;
    /// The active door's number, or 0.
    int activeDoor() const;

    /// Opens a door as a pick on the door-select screen does, locked or not (for the test driver).
    void pickDoor(int levelNr) {
        checkLevelAssetsTriggered(levelNr);
        openLevelTriggered(levelNr);
    }
    Popup* popup() const { return _popup.get(); }

    // Called by the home screen.
    void shareOnFB();
    void displayInterstitialBeforeGuide();
    void openAddress(const std::string& address, const char* setting);
    const Addresses& addresses() const { return _addresses; }

private:
    void buildLoadingScreen();
    void handleAddedToStage();
    void onDisplayReady();
    void onSharedAssetsLoaded();
    void registerSounds();
    void showLoadingScreen(bool show);

    void showHomeScreen();
    void onPlayClicked();
    void backToHomeTriggered();
    void checkLevelAssetsTriggered(int levelNr);
    void openLevelTriggered(int levelNr);
    void gotoNextLevelTriggered(int prevLevelNr);
    void handleHardwareKeysUp();
    void showGuide();
    void initAdsInterstitial();
    void onAdsReceiveAd(bool interstitial);
    void onAdsFailedReceiveAd(bool interstitial);
    void onAdsScreenPresented();
    void onAdsScreenDismissed();
    void onAdsLeaveApplication();
    void requestInterstitial();
    void loadInterstitial();
    void endInterstitial();
    void showBanner();
    void hideBanner();
    void showRatePopup(int levelNr);
    void showCheckForUpdatesPopup();
    void fail(const std::string& file, const std::string& why);
    void leaveBrokenDoor(int levelNr);
    bool folderLoaded(int levelNr) const;

    static inline Main* _instance = nullptr;
    qm::Engine& _engine;
    qm::Store& _store;
    Addresses _addresses;
    std::string _advertAppId;
    std::string _interstitialUnitId;
    std::shared_ptr<AdvertService> _adverts;
    std::shared_ptr<SharingService> _sharing;
    qm::Scope _scope;
    int _loadingScale = 1;
    std::shared_ptr<qm::Container> _loadingImgCnt;
    std::shared_ptr<qm::MovieClip> _loadingClip;
    std::shared_ptr<Popup> _popup;
    std::vector<bool> _levelAssetsLoadedStatuses;
    int _levelNrToOpenAfterAssetsLoaded = -1;
    unsigned _levelsOpened = 0;
    int _levelsCountForInterstitial = 0;
    int _levelNrToOpenAfterInterstitial = -1;
    bool _interstitialWasRequested = false;
    bool _interstitialBeforeGuide = false;
    bool _started = false;
    std::string _fatalError;
    std::map<int, std::string> _failedFolders;
};
