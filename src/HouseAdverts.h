#pragma once

#include "Adverts.h"
#include "engine/Display.h"
#include "engine/Scope.h"

#include <functional>
#include <memory>

/// The game's own advertising: a banner in the bottom strip and a full-screen card for the makers' other
/// games, drawn from the shared pictures. An interstitial "arrives" a moment after it is asked for, as
/// one from a network would; the card can be closed or followed.
class HouseAdverts final : public AdvertService {
public:
    /// `follow` runs when the player follows the card out of the game.
    explicit HouseAdverts(std::function<void()> follow);
    ~HouseAdverts() override;
    HouseAdverts(const HouseAdverts&) = delete;
    HouseAdverts& operator=(const HouseAdverts&) = delete;

    /// How long an interstitial takes to arrive.
    static constexpr qm::milliseconds ARRIVAL{600};

    bool isSupported() const override { return true; }
    void start(const std::string& applicationId) override;
    void showBanner() override;
    bool setBannerVisible(bool visible) override;
    bool loadInterstitial(const std::string& unitId) override;
    bool isInterstitialReady() const override { return _ready; }
    void showInterstitial() override;

private:
    void arrive();
    void closeCard(bool followed);

    std::function<void()> _follow;
    qm::Scope _scope;
    bool _started = false;
    bool _loading = false;
    bool _ready = false;
    std::shared_ptr<qm::Container> _banner;
    std::shared_ptr<qm::Container> _card;
};
