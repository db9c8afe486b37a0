#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace qm {

/// A small key-value store in one JSON file. A write goes to a temporary file, is synced and renamed over
/// the old one, so the file is always wholly old or wholly new. A refused write is reported and the store
/// plays on from memory; the next write carries everything. A file that cannot be read as a store is moved
/// aside under a name not yet taken, and never overwritten.
class Store {
public:
    using Reporter = std::function<void(const std::string& message)>;

    Store(std::filesystem::path file, Reporter report);

    const nlohmann::json& get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);
    /// Writes every value to the device at once; false when the device refused.
    bool flush();

    const std::filesystem::path& file() const { return _file; }
    /// Where the write steps stop, for tests: a step number from 1 makes that step fail.
    void failAtStepForTesting(int step) { _failAt = step; }

private:
    void load();

    std::filesystem::path _file;
    Reporter _report;
    nlohmann::json _data = nlohmann::json::object();
    int _failAt = 0;
};

} // namespace qm
