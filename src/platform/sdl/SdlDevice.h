#pragma once

#include "engine/Device.h"
#include "platform/sdl/DesktopInput.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace qm {

struct SdlOptions {
    /// Window size in desktop points; by default 2:3 and about 90 % of the display's usable height.
    std::optional<std::pair<int, int>> window;
    bool fullscreen = false;
    std::filesystem::path appFolder;
};

/// The desktop standing in for a phone: a portrait window whose drawable is the phone screen.
class SdlDevice final : public Device {
public:
    static constexpr int MIN_WIDTH = 160;
    static constexpr int MIN_HEIGHT = 240;
    static constexpr int MAX_SIDE = 8192;

    /// The device, or null with a one-line reason in `error`.
    static std::unique_ptr<SdlDevice> create(const SdlOptions& options, std::string& error);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    Renderer& renderer() override { return *_renderer; }
    AudioOut& audio() override { return *_audio; }
    PixelRect screen() override { return {0, 0, _width, _height}; }
    void pollEvents(std::vector<InputEvent>& into) override;
    double nowMs() override;
    void sleepMs(double ms) override;
    std::optional<Pixels> decodePicture(std::span<const std::byte> bytes) override;
    void loaderThreadEnds() override;
    void openUrl(const std::string& url) override;
    void keepAwake() override;
    bool takeRedrawRequest() override { return std::exchange(_redraw, false); }
    void quit() override { _quit = true; }
    bool quitRequested() override;
    std::uint32_t seed() override { return _seed; }
    std::filesystem::path appFolder() override { return _appFolder; }
    /// The name of the SDL renderer that was picked, such as "opengl" or "software".
    std::string rendererName() const;

private:
    SdlDevice() = default;
    bool open(const SdlOptions& options, std::string& error);
    void handle(const SDL_Event& event);
    void drawRings(SDL_Renderer* renderer);
    Point touchPoint(float x, float y) const;

    bool _sdl = false;
    bool _image = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    SDL_Sensor* _accelerometer = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    std::unique_ptr<SdlAudio> _audio;
    std::unique_ptr<DesktopInput> _input;
    int _width = 0;
    int _height = 0;
    Uint64 _start = 0;
    double _ticksPerMs = 1;
    std::uint32_t _seed = 0;
    std::filesystem::path _appFolder;
    bool _quit = false;
    bool _quitSent = false;
    bool _redraw = false;
};

} // namespace qm
