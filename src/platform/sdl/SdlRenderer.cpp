#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace qm {

namespace {

SDL_BlendMode toSdl(BlendMode blend) {
    switch (blend) {
    case BlendMode::None:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Add:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Normal:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int width, int height)
    : _renderer(renderer), _width(width), _height(height) {
    // Pictures are drawn scaled at every size from the window's to the asset scale: filter them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

SdlRenderer::~SdlRenderer() {
    for (auto& entry : _textures) {
        SDL_DestroyTexture(entry.second);
    }
    for (SDL_Texture* spare : _spareTargets) {
        SDL_DestroyTexture(spare);
    }
}

GpuTextureId SdlRenderer::createTexture(const Pixels& pixels) {
    const std::size_t expected = static_cast<std::size_t>(std::max(0, pixels.width)) *
                                 static_cast<std::size_t>(std::max(0, pixels.height)) * 4;
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() != expected ||
        pixels.width > std::numeric_limits<int>::max() / 4) {
        return 0;
    }
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.width, pixels.height);
    if (!texture) {
        return 0;
    }
    if (SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return add(texture);
}

GpuTextureId SdlRenderer::add(SDL_Texture* texture) {
    GpuTextureId id = _nextId++;
    if (_nextId == 0) {
        _nextId = 1;
    }
    _textures[id] = texture;
    return id;
}

GpuTextureId SdlRenderer::createTarget(int width, int height) {
    if (width <= 0 || height <= 0 || !SDL_RenderTargetSupported(_renderer)) {
        return 0;
    }
    // The software renderer blends by the pixel format of what it draws into: a target of the screen's
    // own format blends exactly as the screen does.
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    SDL_RendererInfo info{};
    SDL_Window* window = SDL_RenderGetWindow(_renderer);
    if (window && SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        Uint32 screenFormat = SDL_GetWindowPixelFormat(window);
        if (screenFormat != SDL_PIXELFORMAT_UNKNOWN) {
            format = screenFormat;
        }
    }
    SDL_Texture* texture = nullptr;
    for (auto it = _spareTargets.begin(); it != _spareTargets.end() && !texture; ++it) {
        Uint32 spareFormat = 0;
        int w = 0, h = 0;
        if (SDL_QueryTexture(*it, &spareFormat, nullptr, &w, &h) == 0 && spareFormat == format &&
            w == width && h == height) {
            texture = *it;
            _spareTargets.erase(it);
            break;
        }
    }
    if (!texture) {
        texture = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    }
    if (!texture) {
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, texture) != 0) {
        SDL_DestroyTexture(texture);
        return 0;
    }
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_SetRenderTarget(_renderer, previous);
    GpuTextureId id = add(texture);
    _targets.insert(id);
    return id;
}

void SdlRenderer::setTarget(GpuTextureId target) {
    SDL_Texture* texture = nullptr;
    if (target != 0) {
        auto it = _textures.find(target);
        if (it == _textures.end()) {
            return;
        }
        texture = it->second;
    }
    SDL_SetRenderTarget(_renderer, texture);
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clippedAway = false;
}

void SdlRenderer::destroyTexture(GpuTextureId id) {
    auto it = _textures.find(id);
    if (it == _textures.end()) {
        return;
    }
    // A door's kept picture goes with the door, and the next door wants one of the same size: handed
    // out again, it costs no fresh allocation, which the heap would not give back.
    constexpr std::size_t SPARE_TARGETS = 4;
    if (_targets.erase(id) > 0 && _spareTargets.size() < SPARE_TARGETS) {
        _spareTargets.push_back(it->second);
    } else {
        SDL_DestroyTexture(it->second);
    }
    _textures.erase(it);
}

void SdlRenderer::beginFrame() {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clippedAway = false;
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    // A picture kept aside is copied back pixel for pixel: only right while the screen is not scaled.
    float sx = 0, sy = 0;
    SDL_RenderGetScale(_renderer, &sx, &sy);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(_renderer, &viewport);
    _targetsMatch = SDL_RenderTargetSupported(_renderer) && sx == 1 && sy == 1 && viewport.x == 0 &&
                    viewport.y == 0 && viewport.w == _width && viewport.h == _height;
}

void SdlRenderer::setClip(const std::optional<PixelRect>& clip) {
    if (!clip) {
        _clippedAway = false;
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // SDL takes an empty rectangle to mean no clipping at all; here it means nothing shows.
    _clippedAway = clip->width <= 0 || clip->height <= 0;
    if (!_clippedAway) {
        SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
        SDL_RenderSetClipRect(_renderer, &rect);
    }
}

void SdlRenderer::drawTriangles(GpuTextureId texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendMode blend) {
    if (_clippedAway || vertices.empty() ||
        vertices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        indices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return;
    }
    SDL_Texture* sdlTexture = nullptr;
    if (texture != 0) {
        auto it = _textures.find(texture);
        if (it == _textures.end()) {
            return;
        }
        sdlTexture = it->second;
        SDL_SetTextureBlendMode(sdlTexture, toSdl(blend));
    }
    // Untextured geometry takes the renderer's own blend mode.
    SDL_SetRenderDrawBlendMode(_renderer, toSdl(blend));

    if (drawUprightQuad(sdlTexture, vertices, indices)) {
        return;
    }
    _scratch.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        _scratch[i] = SDL_Vertex{{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
    }
    // SDL checks every index against the vertex count and refuses the draw when one is out of range.
    SDL_RenderGeometry(_renderer, sdlTexture, _scratch.data(), static_cast<int>(_scratch.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

bool SdlRenderer::drawUprightQuad(SDL_Texture* texture, std::span<const Vertex> v, std::span<const int> idx) {
    // Most of a frame is rectangles of one colour, upright or turned by quarter turns. They go through
    // the plain copy, which every renderer does well: the software renderer's triangles are slow, can
    // read past a picture's edge, and draw a quarter-turned picture unturned.
    static constexpr int QUAD[] = {0, 1, 2, 1, 3, 2};
    if (v.size() != 4 || idx.size() != 6 || !std::equal(idx.begin(), idx.end(), QUAD)) {
        return false;
    }
    bool oneColour = true;
    for (const Vertex& x : v) {
        oneColour = oneColour && x.r == v[0].r && x.g == v[0].g && x.b == v[0].b && x.a == v[0].a;
    }
    // Edge 0-1 runs along the picture's top, edge 0-2 down its left side.
    float ax = v[1].x - v[0].x, ay = v[1].y - v[0].y, bx = v[2].x - v[0].x, by = v[2].y - v[0].y;
    bool quarterTurned = (ay == 0 && bx == 0) || (ax == 0 && by == 0);
    bool parallelogram = v[3].x == v[1].x + bx && v[3].y == v[1].y + by;
    if (!oneColour || !quarterTurned || !parallelogram) {
        return false;
    }
    float w = std::hypot(ax, ay), h = std::hypot(bx, by);
    if (w == 0 || h == 0) {
        return true;
    }
    double angle = std::atan2(ay, ax) * 180.0 / 3.14159265358979323846;
    // A mirrored quad: the left side runs the other way round from the top.
    bool mirrored = ax * by - ay * bx < 0;
    float cx = (v[0].x + v[3].x) / 2, cy = (v[0].y + v[3].y) / 2;
    SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    if (!texture) {
        if (angle != 0 && angle != 180 && angle != -180) {
            dst = SDL_FRect{cx - h / 2, cy - w / 2, h, w};
        }
        SDL_SetRenderDrawColor(_renderer, v[0].r, v[0].g, v[0].b, v[0].a);
        SDL_RenderFillRectF(_renderer, &dst);
        return true;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    float u0 = std::min(v[0].u, v[1].u), u1 = std::max(v[0].u, v[1].u);
    float v0 = std::min(v[0].v, v[2].v), v1 = std::max(v[0].v, v[2].v);
    SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                 static_cast<int>(std::lround(v0 * static_cast<float>(th))),
                 static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw))),
                 static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th)))};
    int flip = SDL_FLIP_NONE;
    if (v[1].u < v[0].u) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if ((v[2].v < v[0].v) != mirrored) {
        flip |= SDL_FLIP_VERTICAL;
    }
    SDL_SetTextureColorMod(texture, v[0].r, v[0].g, v[0].b);
    SDL_SetTextureAlphaMod(texture, v[0].a);
    SDL_RenderCopyExF(_renderer, texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SdlRenderer::endFrame() {
    if (_overlay) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _overlay(_renderer);
    }
    SDL_RenderPresent(_renderer);
}

Pixels SdlRenderer::readPixels() {
    Pixels out;
    // The whole target, whatever clip the frame had set.
    SDL_Rect clipBefore;
    SDL_bool wasClipping = SDL_RenderIsClipEnabled(_renderer);
    SDL_RenderGetClipRect(_renderer, &clipBefore);
    SDL_RenderSetClipRect(_renderer, nullptr);

    int w = _width;
    int h = _height;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    SDL_Rect all{0, 0, w, h};
    if (SDL_RenderReadPixels(_renderer, &all, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        out = Pixels{};
    }
    // A screen has no transparency: what shows is opaque, whatever alpha the target kept.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) {
        out.rgba[i] = 255;
    }

    if (wasClipping) {
        SDL_RenderSetClipRect(_renderer, &clipBefore);
    }
    return out;
}

} // namespace qm
