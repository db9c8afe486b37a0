#pragma once

#include "engine/Signal.h"
#include "engine/State.h"
#include "engine/Widgets.h"

#include <memory>
#include <vector>

/// The title screen: play, exit, more games, guide, rate, share and the sound switch.
class HomePageState : public qm::State {
public:
    qm::Signal<> playClicked;

    void initialize() override;
    void destroy() override;

private:
    /// Adds `object` scaled with the background, at (a, c) of the background's picture.
    void addOnBackground(const qm::DisplayPtr& object, float a, float c);
    std::shared_ptr<qm::Button> addButton(const char* texture, float a, float c);
    void attachHandlers();
    void onPlayBtnTriggered();
    void onSound1Touched();
    void onSound2Touched();
    void storeMute(bool mute);

    float _b = 1;
    float _bgY = 0;
    std::shared_ptr<qm::Button> _playButton, _exitButton, _moreGamesButton, _guideButton, _rateButton,
        _fbButton;
    std::shared_ptr<qm::Button> _soundVolume1, _soundVolume2;
};
