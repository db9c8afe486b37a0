// The yardstick: the least an SDL program must do to show one picture, start to frame.
#include "Measure.h"
#include "Probes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// Each unique_ptr in runBareLoop is declared after what it depends on, so destruction in reverse
// order frees the texture, then the renderer, then the window, and SDL shuts down last.
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

/// SDL and its picture loader for as long as the loop runs.
class SdlSession {
public:
    SdlSession() {
        // The same choice of display as the game makes.
        const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        // An empty variable counts as unset here. The hint must come before SDL_Init, which tries
        // the listed drivers from left to right.
        if ((!wayland || !*wayland) && (!asked || !*asked)) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
        }
        // With SDL's own handlers, Ctrl+C would become a quit event, and pumpEvents throws events
        // away.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("no display: ") + SDL_GetError());
        }
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            // A constructor that throws gets no destructor call, so SDL has to be shut down by
            // hand here.
            SDL_Quit();
            throw std::runtime_error(std::string("no PNG reader: ") + IMG_GetError());
        }
    }
    ~SdlSession() {
        IMG_Quit();
        SDL_Quit();
    }
    // A copy would shut SDL down twice.
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// Drains the queue and drops what it finds, so that the window keeps answering the system.
void pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

} // namespace

nlohmann::json runBareLoop(const ProbeOptions& options) {
    SdlSession sdl;
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow("Quillmarsh bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    }
    // The renderer is picked as the game picks its own.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Index -1 takes the first driver that offers the flags. Vsync is not asked for, so that
    // presenting need not wait for the display and swell `frameMs`.
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    }
    if (!renderer) {
        throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    }
    std::filesystem::path file = options.appFolder / "assets" / "2x" / "homePageBg.png";
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(IMG_Load(file.string().c_str()));
    if (!surface) {
        throw std::runtime_error("cannot read " + file.string() + ": " + IMG_GetError());
    }
    std::unique_ptr<SDL_Texture, TextureDeleter> picture(
        SDL_CreateTextureFromSurface(renderer.get(), surface.get()));
    // The pixels now live in the texture; freeing this copy keeps it out of `residentBytes`.
    surface.reset();
    if (!picture) {
        throw std::runtime_error(std::string("cannot upload the picture: ") + SDL_GetError());
    }

    auto draw = [&] {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
    };
    pumpEvents();
    draw();
    nlohmann::json out;
    // An absolute clock reading, not a duration: the parent process subtracts the moment at which
    // it started this one.
    out["firstFrameAt"] = monotonicMs();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    out["renderer"] = info.name ? info.name : "?";
    if (options.startOnly) {
        return out;
    }

    Workload work = Workload::of(options);
    std::vector<double> frames;
    // Four times the redraws the game makes per door: 120 samples in a full run, 40 in a quick
    // one.
    for (int i = 0; i < work.redrawFrames * 4; ++i) {
        double start = monotonicMs();
        draw();
        frames.push_back(monotonicMs() - start);
    }
    out["frameMs"] = median(frames);

    // Every frame drawn, sixty a second: what a loop costs that never stops drawing.
    constexpr double STEP_MS = 1000.0 / 60.0;
    double cpuBefore = processCpuMs();
    double next = monotonicMs();
    double end = next + work.idleSeconds * 1000.0;
    while (next < end) {
        pumpEvents();
        draw();
        // Advances from the schedule, not from the present, so a late frame is caught up and three
        // seconds hold about 180 draws.
        next += STEP_MS;
        sleepUntil(next);
    }
    out["cpuMsPerSecond"] = (processCpuMs() - cpuBefore) / work.idleSeconds;
    out["residentBytes"] = residentBytes();
    return out;
}

} // namespace bench
