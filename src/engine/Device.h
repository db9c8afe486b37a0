#pragma once

#include "engine/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qm {

/// Decoded picture: RGBA, 8 bits a channel, straight alpha, rows top to bottom.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

using GpuTextureId = std::uint32_t;
enum class BlendMode { Normal, None, Add };

struct Vertex {
    float x, y; // device pixels
    float u, v; // 0..1 over the whole GPU texture
    std::uint8_t r, g, b, a;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Draws textured triangles into the phone screen, in its own pixels.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual GpuTextureId createTexture(const Pixels& pixels) = 0;
    virtual void destroyTexture(GpuTextureId id) = 0;
    virtual void beginFrame() = 0;
    virtual void setClip(const std::optional<PixelRect>& clip) = 0;
    /// `texture` 0 draws the vertex colours alone.
    virtual void drawTriangles(GpuTextureId texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, BlendMode blend) = 0;
    virtual void endFrame() = 0;
    virtual Pixels readPixels() = 0;

    /// A picture that can be drawn into, cleared to transparent black; 0 when this renderer has none.
    /// It is released with destroyTexture.
    virtual GpuTextureId createTarget(int /*width*/, int /*height*/) { return 0; }
    /// Sends drawing into a picture made by createTarget, or back to the screen with 0. The clip is
    /// lifted either way.
    virtual void setTarget(GpuTextureId /*target*/) {}
    /// True while a picture drawn into a target and copied pixel for pixel onto the screen looks exactly
    /// as the same drawing would straight on the screen (not while the screen is shown scaled).
    virtual bool targetsMatchScreen() { return false; }
};

using SoundHandle = std::uint32_t;

/// Plays decoded effects on channels and one streamed music track.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    /// 0 when the file cannot be read or decoded.
    virtual SoundHandle loadEffect(const std::filesystem::path& file) = 0;
    virtual SoundHandle loadEffect(std::span<const std::byte> bytes) = 0;
    virtual SoundHandle loadMusic(const std::filesystem::path& file) = 0;
    /// A channel number, or -1. `loops` -1 repeats without end; `maxMs` > 0 cuts the sound off then.
    virtual int playEffect(SoundHandle sound, float volume, int loops, int maxMs) = 0;
    virtual void playMusic(SoundHandle music, float volume, int loops) = 0;
    virtual void setEffectVolume(int channel, float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void stopEffect(int channel) = 0;
    virtual bool isEffectPlaying(int channel) = 0;
    virtual void release(SoundHandle sound) = 0;
};

struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, Accelerometer, BackDown, BackUp, Quit };
    Kind kind = Kind::Quit;
    int finger = 0;
    Point position; // screen pixels, from the phone screen's top left
    float ax = 0, ay = 0, az = 0;
};

/// Everything the engine needs of a machine. The real one has a window; the headless one a stepped clock.
class Device {
public:
    virtual ~Device() = default;
    virtual Renderer& renderer() = 0;
    virtual AudioOut& audio() = 0;
    /// The phone screen's size in pixels (the window less its black bars).
    virtual PixelRect screen() = 0;
    virtual void pollEvents(std::vector<InputEvent>& into) = 0;
    /// Milliseconds since the device started; the game's clock.
    virtual double nowMs() = 0;
    /// Blocks until about `ms` have passed (the headless device only advances its clock).
    virtual void sleepMs(double ms) = 0;
    /// Thread-safe: may be called from the loader thread.
    virtual std::optional<Pixels> decodePicture(std::span<const std::byte> bytes) = 0;
    /// Called on the loader thread as it ends, to free what decoding kept for that thread.
    virtual void loaderThreadEnds() {}
    virtual void openUrl(const std::string& url) = 0;
    virtual void keepAwake() = 0;
    /// True once after the screen lost what it showed (uncovered, resized) or what the device draws over
    /// it changed: the next frame is then drawn even though nothing in the scene moved.
    virtual bool takeRedrawRequest() { return false; }
    virtual void quit() = 0;
    virtual bool quitRequested() = 0;
    virtual std::uint32_t seed() = 0;
    /// The folder that holds assets/, roomAssets/ and sounds/.
    virtual std::filesystem::path appFolder() = 0;
};

} // namespace qm
