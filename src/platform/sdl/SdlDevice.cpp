#include "platform/sdl/SdlDevice.h"

#include "platform/sdl/SdlPictures.h"

#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <iostream>
#include <numbers>
#include <string_view>
#include <thread>

namespace qm {

namespace {

// SDL's own headers spell these with C casts, which this project's warnings refuse.
constexpr Uint32 TOUCH_MOUSE_ID = 0xFFFFFFFFu; // a mouse event that SDL made up from a touch
constexpr Sint64 MOUSE_TOUCH_ID = -1;          // a touch event that SDL made up from the mouse

volatile std::sig_atomic_t g_signalled = 0;
struct sigaction g_previousInt;
struct sigaction g_previousTerm;

void onSignal(int) {
    g_signalled = 1;
}

void installSignalHandlers() {
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &g_previousInt);
    sigaction(SIGTERM, &action, &g_previousTerm);
}

void restoreSignalHandlers() {
    sigaction(SIGINT, &g_previousInt, nullptr);
    sigaction(SIGTERM, &g_previousTerm, nullptr);
}

/// SDL's messages may run over several lines; the caller prints one.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text.empty() ? std::string("unknown reason") : text;
}

std::pair<int, int> defaultWindowSize() {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            usable = {0, 0, mode.w, mode.h};
        } else {
            usable = {0, 0, 800, 800};
        }
    }
    // 2:3, as tall as leaves room for the desktop's own bars and the window's title, and never wider
    // than the display.
    double height = 0.9 * usable.h;
    double width = std::min(height * 2 / 3, 0.9 * usable.w);
    int w = std::max(SdlDevice::MIN_WIDTH, static_cast<int>(width / 2) * 2);
    return {w, w * 3 / 2};
}

} // namespace

std::unique_ptr<SdlDevice> SdlDevice::create(const SdlOptions& options, std::string& error) {
    if (options.window) {
        auto [w, h] = *options.window;
        if (w < MIN_WIDTH || h < MIN_HEIGHT || w > MAX_SIDE || h > MAX_SIDE) {
            error = "window size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range (" +
                    std::to_string(MIN_WIDTH) + "x" + std::to_string(MIN_HEIGHT) + " to " +
                    std::to_string(MAX_SIDE) + "x" + std::to_string(MAX_SIDE) + ")";
            return nullptr;
        }
    }
    std::unique_ptr<SdlDevice> device(new SdlDevice());
    if (!device->open(options, error)) {
        return nullptr; // the destructor undoes what was opened
    }
    return device;
}

bool SdlDevice::open(const SdlOptions& options, std::string& error) {
    _appFolder = options.appFolder;

    // The game decides what a signal means; SDL would turn it into a quit event of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without a Wayland desktop, asking for one only makes its library complain on standard error.
    auto unset = [](const char* name) {
        const char* v = SDL_getenv(name);
        return !v || !*v;
    };
    if (unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = "no display found: " + oneLine(SDL_GetError());
        return false;
    }
    _sdl = true;
    installSignalHandlers();
    // With no desktop to reach, SDL falls back to drawing into memory: a window nobody would see. That
    // driver is taken only when someone asks for it by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool invisible =
        driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
    if (!driver ||
        (invisible && !(asked && std::string_view(asked).find(driver) != std::string_view::npos))) {
        error = "no display found: neither DISPLAY nor WAYLAND_DISPLAY leads to a desktop";
        return false;
    }
    if (SDL_GetNumVideoDisplays() < 1) {
        error = "no display found: the video driver reports no screen";
        return false;
    }
    _image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!_image) {
        error = "cannot read pictures: " + oneLine(IMG_GetError());
        return false;
    }

    auto [w, h] = options.window ? *options.window : defaultWindowSize();
    _window = SDL_CreateWindow("Quillmarsh", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        error = "cannot open a window: " + oneLine(SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(_window, MIN_WIDTH / 2, MIN_HEIGHT / 2);

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!_sdlRenderer) {
        _sdlRenderer = SDL_CreateRenderer(_window, -1, 0);
    }
    if (!_sdlRenderer) {
        error = "cannot draw in the window: " + oneLine(SDL_GetError());
        return false;
    }
    // The phone screen is the drawable as it is now, in real pixels, and stays that size: a resize or
    // full screen only scales it between black bars.
    if (SDL_GetRendererOutputSize(_sdlRenderer, &_width, &_height) != 0 || _width <= 0 || _height <= 0) {
        _width = w;
        _height = h;
    }
    SDL_RenderSetLogicalSize(_sdlRenderer, _width, _height);
    if (options.fullscreen) {
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    _input = std::make_unique<DesktopInput>(_width, _height);
    // Frames go straight to the window: a phone screen kept aside would cost a whole extra copy of every
    // frame. What the window loses is drawn again by the game when it asks (takeRedrawRequest).
    _renderer = std::make_unique<SdlRenderer>(_sdlRenderer, _width, _height);
    _renderer->setOverlay([this](SDL_Renderer* r) { drawRings(r); });
    _renderer->beginFrame();
    _renderer->endFrame();

    _audio = std::make_unique<SdlAudio>();

    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int i = 0; i < SDL_NumSensors() && !_accelerometer; ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                _accelerometer = SDL_SensorOpen(i);
            }
        }
    }

    _start = SDL_GetPerformanceCounter();
    _ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    auto clock = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    clock ^= _start;
    _seed = static_cast<std::uint32_t>(clock ^ (clock >> 32));
    return true;
}

SdlDevice::~SdlDevice() {
    _renderer.reset();
    _audio.reset();
    if (_accelerometer) {
        SDL_SensorClose(_accelerometer);
    }
    if (_sdlRenderer) {
        SDL_DestroyRenderer(_sdlRenderer);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    if (_image) {
        IMG_Quit();
    }
    if (_sdl) {
        restoreSignalHandlers();
        SDL_Quit();
    }
}

Point SdlDevice::touchPoint(float x, float y) const {
    // With a logical size set, SDL already reports touches normalised over the phone screen rather than
    // the window, black bars taken off; 0 and 1 are its first and last pixels.
    return {x * static_cast<float>(_width - 1), y * static_cast<float>(_height - 1)};
}

void SdlDevice::handle(const SDL_Event& event) {
    auto post = [this](InputEvent::Kind kind) {
        InputEvent e;
        e.kind = kind;
        _input->post(e);
    };
    switch (event.type) {
    case SDL_QUIT:
        _quit = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            _quit = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            // A still scene is not redrawn by the game unless asked: the window has lost its picture.
            _redraw = true;
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = event.type == SDL_KEYDOWN;
        bool repeat = event.key.repeat != 0;
        switch (event.key.keysym.scancode) {
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            // The event carries the modifiers as they are after it, so one Shift of two still holds.
            _input->setShift((event.key.keysym.mod & KMOD_SHIFT) != 0);
            break;
        case SDL_SCANCODE_LEFT:
            _input->setArrow(DesktopInput::Arrow::Left, down);
            break;
        case SDL_SCANCODE_RIGHT:
            _input->setArrow(DesktopInput::Arrow::Right, down);
            break;
        case SDL_SCANCODE_UP:
            _input->setArrow(DesktopInput::Arrow::Up, down);
            break;
        case SDL_SCANCODE_DOWN:
            _input->setArrow(DesktopInput::Arrow::Down, down);
            break;
        case SDL_SCANCODE_SPACE:
            if (down && !repeat) {
                _input->shake();
            }
            break;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            if (!repeat) {
                post(down ? InputEvent::Kind::BackDown : InputEvent::Kind::BackUp);
            }
            break;
        default:
            break;
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == TOUCH_MOUSE_ID) {
            break; // the touch itself comes as a finger event
        }
        Point p{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (event.button.button == SDL_BUTTON_LEFT) {
            if (down) {
                _input->leftDown(p);
            } else {
                _input->leftUp(p);
            }
        } else if (event.button.button == SDL_BUTTON_RIGHT && down) {
            _input->rightClick(p);
            _redraw = true; // the rings are drawn over each frame
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which != TOUCH_MOUSE_ID) {
            _input->mouseMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == MOUSE_TOUCH_ID) {
            break; // the mouse itself comes as mouse events
        }
        DesktopInput::TouchPhase phase = event.type == SDL_FINGERDOWN ? DesktopInput::TouchPhase::Down
                                         : event.type == SDL_FINGERUP ? DesktopInput::TouchPhase::Up
                                                                      : DesktopInput::TouchPhase::Move;
        // Finger ids are only unique within one touch device.
        auto mixed = static_cast<std::uint64_t>(event.tfinger.fingerId) * 0x9E3779B97F4A7C15u ^
                     static_cast<std::uint64_t>(event.tfinger.touchId);
        auto id = static_cast<std::int64_t>(mixed);
        _input->touch(phase, id, touchPoint(event.tfinger.x, event.tfinger.y));
        break;
    }
    case SDL_SENSORUPDATE:
        if (_accelerometer && event.sensor.which == SDL_SensorGetInstanceID(_accelerometer)) {
            // Metres per second squared to gravities: a phone at rest reads (0, 0, 1).
            _input->accelerometer(event.sensor.data[0] / SDL_STANDARD_GRAVITY,
                                  event.sensor.data[1] / SDL_STANDARD_GRAVITY,
                                  event.sensor.data[2] / SDL_STANDARD_GRAVITY);
        }
        break;
    default:
        break;
    }
}

void SdlDevice::pollEvents(std::vector<InputEvent>& into) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event);
    }
    if (quitRequested() && !_quitSent) {
        _quitSent = true;
        InputEvent e;
        e.kind = InputEvent::Kind::Quit;
        _input->post(e);
    }
    _input->drain(nowMs(), into);
}

bool SdlDevice::quitRequested() {
    return _quit || g_signalled != 0;
}

double SdlDevice::nowMs() {
    return static_cast<double>(SDL_GetPerformanceCounter() - _start) / _ticksPerMs;
}

void SdlDevice::sleepMs(double ms) {
    if (!(ms > 0)) {
        return; // NaN or negative
    }
    // To the microsecond: whole milliseconds, rounded down, would wake the loop early to spin out the
    // rest of each step.
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::min(ms, 60'000.0)));
}

void SdlDevice::loaderThreadEnds() {
    SDL_TLSCleanup();
}

std::optional<Pixels> SdlDevice::decodePicture(std::span<const std::byte> bytes) {
    return decodePictureWithSdl(bytes);
}

void SdlDevice::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::cerr << "cannot open " << url << ": " << oneLine(SDL_GetError()) << std::endl;
    }
}

std::string SdlDevice::rendererName() const {
    SDL_RendererInfo info{};
    if (!_sdlRenderer || SDL_GetRendererInfo(_sdlRenderer, &info) != 0 || !info.name) {
        return "unknown";
    }
    return info.name;
}

void SdlDevice::keepAwake() {
    SDL_DisableScreenSaver();
}

void SdlDevice::drawRings(SDL_Renderer* renderer) {
    const std::vector<Point>& parked = _input->parkedFingers();
    if (parked.empty()) {
        return;
    }
    constexpr int SEGMENTS = 40;
    // A ring is drawn as a band of quads: a dark one to stand out on light rooms, then a cyan one.
    auto band = [&](Point c, float inner, float outer, SDL_Color colour) {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        for (int i = 0; i <= SEGMENTS; ++i) {
            float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SEGMENTS;
            float cx = std::cos(angle), sy = std::sin(angle);
            vertices.push_back({{c.x + cx * inner, c.y + sy * inner}, colour, {0, 0}});
            vertices.push_back({{c.x + cx * outer, c.y + sy * outer}, colour, {0, 0}});
        }
        for (int i = 0; i < SEGMENTS; ++i) {
            int k = 2 * i;
            indices.insert(indices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
        }
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    };
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const float radius = DesktopInput::RING_RADIUS;
    for (Point p : parked) {
        band(p, radius - 2.5f, radius + 2.5f, SDL_Color{16, 24, 32, 220});
        band(p, radius - 1.0f, radius + 1.0f, SDL_Color{0, 255, 255, 255});
    }
}

} // namespace qm
