/*
 * Keeps a game running with nothing to see or hear: pictures are drawn into an in-memory SDL
 * surface, and sound is bookkeeping alone. The audio part reads the same clock that `sleepMs`
 * advances, so its channels fall free as time passes, with no update call. Pushed input waits in a
 * queue until the game polls it. SDL's own lifetime is shared between devices by a locked count,
 * raised in the constructor and lowered in the destructor or when construction fails.
 */
#include "platform/headless/HeadlessDevice.h"

#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace qm {

namespace {

// Several headless devices may live at once (the tests make many); SDL is set up for the first and
// let go after the last.
std::mutex g_usersMutex;
int g_users = 0;

void acquireSdl() {
    std::lock_guard lock(g_usersMutex);
    if (g_users++ == 0) {
        // Nothing here needs a display: the software renderer draws into memory.
        SDL_Init(0);
        IMG_Init(IMG_INIT_PNG);
    }
}

void releaseSdl() {
    std::lock_guard lock(g_usersMutex);
    if (--g_users == 0) {
        IMG_Quit();
        SDL_Quit();
    }
}

} // namespace

// Handle 0 means "not loaded" to the callers, so the counter steps over it if it ever wraps round.
SoundHandle HeadlessAudio::add() {
    SoundHandle h = _next++;
    if (_next == 0) {
        _next = 1;
    }
    _loaded.insert(h);
    return h;
}

SoundHandle HeadlessAudio::loadEffect(const std::filesystem::path& file) {
    // The error code keeps an unreadable path from throwing; it yields 0 like a missing file.
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) ? add() : 0;
}

SoundHandle HeadlessAudio::loadEffect(std::span<const std::byte> bytes) {
    return bytes.empty() ? 0 : add();
}

SoundHandle HeadlessAudio::loadMusic(const std::filesystem::path& file) {
    return loadEffect(file);
}

int HeadlessAudio::playEffect(SoundHandle sound, float, int loops, int maxMs) {
    if (!_loaded.contains(sound)) {
        return -1;
    }
    // A channel is free once the clock reaches its end time. An unused one ends at 0, so it is
    // free from the start.
    auto free = std::find_if(_channels.begin(), _channels.end(),
                             [this](const Channel& c) { return c.endsMs <= _clock; });
    if (free == _channels.end()) {
        return -1;
    }
    // `loops` counts the repeats after the first run: 2 gives 500 * 3 = 1500 ms, and a negative
    // value never ends. A positive `maxMs` then cuts either short, so 1000 would leave 1000 ms
    // here.
    double length =
        loops < 0 ? std::numeric_limits<double>::infinity() : EFFECT_MS * (static_cast<double>(loops) + 1);
    if (maxMs > 0) {
        length = std::min(length, static_cast<double>(maxMs));
    }
    free->sound = sound;
    free->endsMs = _clock + length;
    return static_cast<int>(free - _channels.begin());
}

void HeadlessAudio::playMusic(SoundHandle music, float, int) {
    if (_loaded.contains(music)) {
        _music = music;
    }
}

void HeadlessAudio::stopEffect(int channel) {
    if (channel >= 0 && channel < CHANNELS) {
        // An end time of 0 makes the channel free at once.
        _channels[static_cast<std::size_t>(channel)] = Channel{};
    }
}

bool HeadlessAudio::isEffectPlaying(int channel) {
    return channel >= 0 && channel < CHANNELS && _channels[static_cast<std::size_t>(channel)].endsMs > _clock;
}

void HeadlessAudio::release(SoundHandle sound) {
    // An unknown or already released handle stops here and touches no channel.
    if (_loaded.erase(sound) == 0) {
        return;
    }
    // As with a real mixer, a sound let go stops wherever it still plays.
    for (Channel& c : _channels) {
        if (c.sound == sound) {
            c = Channel{};
        }
    }
    if (_music == sound) {
        _music = 0;
    }
}

HeadlessDevice::HeadlessDevice(int width, int height, std::uint32_t seed, std::filesystem::path appFolder)
    : _width(width), _height(height), _seed(seed), _appFolder(std::move(appFolder)) {
    // Tested before SDL is acquired, so this throw has nothing to give back.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        throw std::invalid_argument("screen size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is out of range");
    }
    acquireSdl();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface) {
        _sdlRenderer = SDL_CreateSoftwareRenderer(_surface);
    }
    if (!_sdlRenderer) {
        // The message is copied before the cleanup calls, which might change it. A constructor
        // that throws gets no destructor call, so the surface and the SDL count are given back by
        // hand.
        std::string why = SDL_GetError();
        if (_surface) {
            SDL_FreeSurface(_surface);
        }
        releaseSdl();
        throw std::runtime_error("cannot make a drawing surface: " + why);
    }
    _renderer = std::make_unique<SdlRenderer>(_sdlRenderer, width, height);
    // Start from a black screen, as a phone's would be.
    _renderer->beginFrame();
    _renderer->endFrame();
}

HeadlessDevice::~HeadlessDevice() {
    // The order matters: the wrapper uses the SDL renderer, which draws into the surface, and SDL
    // itself may go only after all three.
    _renderer.reset();
    SDL_DestroyRenderer(_sdlRenderer);
    SDL_FreeSurface(_surface);
    releaseSdl();
}

Renderer& HeadlessDevice::renderer() {
    return *_renderer;
}

void HeadlessDevice::pollEvents(std::vector<InputEvent>& into) {
    into.insert(into.end(), _queue.begin(), _queue.end());
    _queue.clear();
}

void HeadlessDevice::sleepMs(double ms) {
    // Zero, negative, NaN and infinite waits leave the clock alone, so it never runs backwards and
    // never reaches the infinite end of a looping effect.
    if (ms > 0 && ms < std::numeric_limits<double>::infinity()) {
        _nowMs += ms;
    }
}

void HeadlessDevice::loaderThreadEnds() {
    // SDL clears its per-thread data by itself only for threads it created; others must ask for it
    // as they end.
    SDL_TLSCleanup();
}

std::optional<Pixels> HeadlessDevice::decodePicture(std::span<const std::byte> bytes) {
    return decodePictureWithSdl(bytes);
}

std::vector<std::string> HeadlessDevice::takeOpenedUrls() {
    std::vector<std::string> out;
    out.swap(_urls);
    return out;
}

bool HeadlessDevice::screenshot(const std::filesystem::path& file, std::string& error) {
    return savePng(_renderer->readPixels(), file, error);
}

bool HeadlessDevice::screenshot(const std::filesystem::path& file) {
    std::string ignored;
    return screenshot(file, ignored);
}

} // namespace qm
