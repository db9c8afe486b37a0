#pragma once

#include "engine/Device.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

struct SDL_Surface;
struct SDL_Renderer;

namespace qm {

class SdlRenderer;

/// Sound that makes no noise but keeps time: a channel "plays" until its sound would have ended on the
/// device's clock, so a game waiting for a sound behaves as it does with speakers.
class HeadlessAudio final : public AudioOut {
public:
    static constexpr int CHANNELS = 32;
    /// How long every effect lasts, since nothing here decodes it.
    static constexpr double EFFECT_MS = 500;

    explicit HeadlessAudio(const double& clockMs) : _clock(clockMs) {}

    SoundHandle loadEffect(const std::filesystem::path& file) override;
    SoundHandle loadEffect(std::span<const std::byte> bytes) override;
    SoundHandle loadMusic(const std::filesystem::path& file) override;
    int playEffect(SoundHandle sound, float volume, int loops, int maxMs) override;
    void playMusic(SoundHandle music, float volume, int loops) override;
    void setEffectVolume(int, float) override {}
    void setMusicVolume(float) override {}
    void stopEffect(int channel) override;
    bool isEffectPlaying(int channel) override;
    void release(SoundHandle sound) override;

    SoundHandle playingMusic() const { return _music; }

private:
    struct Channel {
        SoundHandle sound = 0;
        double endsMs = 0; // infinity for an endless loop
    };

    SoundHandle add();

    const double& _clock;
    SoundHandle _next = 1;
    std::unordered_set<SoundHandle> _loaded;
    std::array<Channel, CHANNELS> _channels{};
    SoundHandle _music = 0;
};

/// A device with no window, for the tests and the tools: it draws with SDL's software renderer into a
/// surface, its clock moves only when the game sleeps, and its input is what the driver pushes.
class HeadlessDevice final : public Device {
public:
    /// Throws std::runtime_error when the drawing surface cannot be made.
    explicit HeadlessDevice(int width = 320, int height = 480, std::uint32_t seed = 0,
                            std::filesystem::path appFolder = {});
    ~HeadlessDevice() override;
    HeadlessDevice(const HeadlessDevice&) = delete;
    HeadlessDevice& operator=(const HeadlessDevice&) = delete;

    Renderer& renderer() override;
    AudioOut& audio() override { return _audio; }
    PixelRect screen() override { return {0, 0, _width, _height}; }
    void pollEvents(std::vector<InputEvent>& into) override;
    double nowMs() override { return _nowMs; }
    void sleepMs(double ms) override;
    std::optional<Pixels> decodePicture(std::span<const std::byte> bytes) override;
    void loaderThreadEnds() override;
    void openUrl(const std::string& url) override { _urls.push_back(url); }
    void keepAwake() override {}
    void quit() override { _quit = true; }
    bool quitRequested() override { return _quit; }
    std::uint32_t seed() override { return _seed; }
    std::filesystem::path appFolder() override { return _appFolder; }

    /// Delivered by the next pollEvents, in the order pushed.
    void push(const InputEvent& event) { _queue.push_back(event); }
    /// The addresses opened since the last call.
    std::vector<std::string> takeOpenedUrls();
    /// Writes the screen as it was last drawn as a PNG; false with the reason in `error` on failure.
    bool screenshot(const std::filesystem::path& file, std::string& error);
    bool screenshot(const std::filesystem::path& file);

private:
    int _width;
    int _height;
    std::uint32_t _seed;
    std::filesystem::path _appFolder;
    double _nowMs = 0;
    bool _quit = false;
    std::vector<InputEvent> _queue;
    std::vector<std::string> _urls;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    HeadlessAudio _audio{_nowMs};
};

} // namespace qm
