#pragma once

#include "engine/Signal.h"

#include <string>

/// What the game asks of an advertising service. Its events arrive on the game thread.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual bool isSupported() const = 0;
    virtual void start(const std::string& applicationId) = 0;
    /// Puts a screen-wide banner at the bottom centre (hidden until made visible).
    virtual void showBanner() = 0;
    /// False when the banner could not be shown or hidden; the game goes on either way.
    virtual bool setBannerVisible(bool visible) = 0;
    /// Asks for an interstitial, not shown when it arrives. False when the request fails at once.
    virtual bool loadInterstitial(const std::string& unitId) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    /// An advert arrived; true for an interstitial.
    qm::Signal<bool> adLoaded;
    /// An advert could not be had; true for an interstitial.
    qm::Signal<bool> adFailed;
    qm::Signal<> screenPresented;
    qm::Signal<> screenDismissed;
    /// The player followed an advert out of the game.
    qm::Signal<> leftApplication;
};

/// Where no advertising is set up: nothing is supported and nothing happens.
class NoAdverts final : public AdvertService {
public:
    bool isSupported() const override { return false; }
    void start(const std::string&) override {}
    void showBanner() override {}
    bool setBannerVisible(bool) override { return false; }
    bool loadInterstitial(const std::string&) override { return false; }
    bool isInterstitialReady() const override { return false; }
    void showInterstitial() override {}
};
