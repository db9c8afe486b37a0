#pragma once

#include "engine/Device.h"
#include "engine/Texture.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace qm {

/// Loads folders of pictures (.png), bitmap fonts (.fnt with their page) and sounds (.ogg, .wav).
/// Pictures are decoded on loader threads and put on the GPU a few at a time on the game thread, in the
/// order of their files, then
/// dropped from main memory. Everything is found by its file name without extension; a name loaded
/// again replaces the earlier one.
class AssetManager {
public:
    using Progress = std::function<void(double ratio)>;
    using Failure = std::function<void(const std::string& file, const std::string& why)>;

    AssetManager(Device& device, int scale);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    int scale() const { return _scale; }
    /// Files with these names are played as streamed music.
    void setMusicNames(std::vector<std::string> names) { _musicNames = std::move(names); }

    /// Loads finish within the step that first sees them, whatever the time they take, so that a run on
    /// a stepped clock repeats exactly.
    void setSynchronous(bool on) { _synchronous = on; }

    void enqueue(const std::filesystem::path& folder);
    /// Loads what was queued. `progress` gets the loaded share, exactly 1 once at the end; `failure` gets
    /// a missing folder or a file that cannot be read, and then the load stops without reaching 1.
    void loadQueue(Progress progress, Failure failure);
    /// Puts decoded pictures on the GPU for at most `budgetMs`; reports progress. Called every step.
    void advance(double budgetMs);
    bool busy() const { return !_jobs.empty(); }

    TexturePtr texture(const std::string& name) const;
    /// Called with every name asked of `texture`, known or not, so that a test can match what the game
    /// asks for with what the folders hold.
    void watchTextureLookups(std::function<void(const std::string& name)> watcher) {
        _textureWatcher = std::move(watcher);
    }
    std::vector<std::string> textureNames() const;
    void addTexture(const std::string& name, TexturePtr texture) {
        texture->name = name;
        _textures[name] = std::move(texture);
    }
    /// 0 when unknown.
    SoundHandle sound(const std::string& name) const;

private:
    struct Decoded {
        std::string name;
        std::optional<Pixels> pixels;
        std::string error;
        std::filesystem::path file;
        PixelRect frame; // the whole picture, when cut down to the part that shows
        bool opaque = false;
    };
    struct Job {
        int id{};
        std::vector<std::filesystem::path> pictures, fonts, sounds;
        std::set<std::string> fontPages; // pictures whose glyphs are found by place: never cut down
        std::size_t total = 0, done = 0;
        std::size_t nextFont = 0, nextSound = 0;
        std::size_t picturesUploaded = 0;
        std::vector<std::optional<Decoded>> decoded; // by place in `pictures`; guarded by _mutex
        bool failed = false;
        Progress progress;
        Failure failure;
    };

    void worker();
    void fail(Job& job, const std::string& file, const std::string& why);
    TexturePtr find(const std::string& name) const;

    Device& _device;
    int _scale;
    std::vector<std::filesystem::path> _queue;
    std::vector<std::shared_ptr<Job>> _jobs;
    std::map<std::string, TexturePtr> _textures;
    std::map<std::string, SoundHandle> _sounds;
    std::vector<std::string> _musicNames;
    std::function<void(const std::string&)> _textureWatcher;
    int _nextJob = 1;
    double _uploadMsPerPixel = 0; // as the last upload took: a step starts none it cannot finish
    bool _synchronous = false;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _ready;
    struct Order {
        std::shared_ptr<Job> job;
        std::size_t index; // in the job's pictures
    };
    std::deque<Order> _toDecode;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace qm
