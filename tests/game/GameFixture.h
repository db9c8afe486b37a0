#pragma once

#include "Driver.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

/// The real game on the headless device, with the baked pictures beside the test program.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    void start(const std::filesystem::path& store = {}) {
        Driver::Options o;
        o.appFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        o.store = store;
        driver.reset();
        driver = std::make_unique<Driver>(o);
        ASSERT_FALSE(driver->failed()) << driver->main().fatalError();
    }

    nlohmann::json run(const std::string& line) { return *driver->run(line); }

    std::unique_ptr<Driver> driver;
};
