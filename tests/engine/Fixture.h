#pragma once

#include "engine/Engine.h"
#include "platform/headless/HeadlessDevice.h"

#include <memory>

/// An engine on the headless device, for tests of the engine alone.
struct EngineFixture {
    qm::HeadlessDevice device{320, 480, 7};
    qm::Engine engine{device, {320, 480}};

    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            device.sleepMs(qm::Engine::STEP_MS);
            engine.step();
        }
    }
};
