#pragma once

#include "engine/Signal.h"
#include "engine/State.h"
#include "engine/Widgets.h"

#include <memory>
#include <vector>

/// The hundred doors in a scrolling list of three columns; unlocked ones can be picked.
class LevelSelectState : public qm::State {
public:
    qm::Signal<> backToHome;
    qm::Signal<int> checkLevelAssets;
    qm::Signal<int> openLevel;

    void initialize() override;
    void destroy() override;

private:
    void onHomeTriggered(const qm::TouchEvent& e);
    void onLevelSelected(int index);
    void leave();

    std::shared_ptr<qm::ScrollContainer> _container;
    std::shared_ptr<qm::Quad> _homeBtn;
    std::shared_ptr<qm::Quad> _disabler;
    std::vector<std::shared_ptr<qm::Button>> _levelButtons;
    bool _leaving = false;
};
