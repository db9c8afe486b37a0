#pragma once

#include "engine/Device.h"

#include <SDL.h>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qm {

/// The engine's renderer over an SDL_Renderer that someone else owns. Frames are drawn straight into
/// the renderer's output.
class SdlRenderer final : public Renderer {
public:
    /// Draws over the finished frame, in phone-screen pixels, just before it is presented.
    using Overlay = std::function<void(SDL_Renderer*)>;

    SdlRenderer(SDL_Renderer* renderer, int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    GpuTextureId createTexture(const Pixels& pixels) override;
    void destroyTexture(GpuTextureId id) override;
    void beginFrame() override;
    void setClip(const std::optional<PixelRect>& clip) override;
    void drawTriangles(GpuTextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendMode blend) override;
    void endFrame() override;
    Pixels readPixels() override;
    GpuTextureId createTarget(int width, int height) override;
    void setTarget(GpuTextureId target) override;
    bool targetsMatchScreen() override { return _targetsMatch; }

    void setOverlay(Overlay overlay) { _overlay = std::move(overlay); }

private:
    bool drawUprightQuad(SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const int> idx);

    SDL_Renderer* _renderer;
    int _width;
    int _height;
    bool _clippedAway = false;
    bool _targetsMatch = false;
    Overlay _overlay;
    std::unordered_map<GpuTextureId, SDL_Texture*> _textures;
    std::unordered_set<GpuTextureId> _targets; // of _textures, those drawn into
    std::vector<SDL_Texture*> _spareTargets;   // let go, kept to be handed out again
    GpuTextureId add(SDL_Texture* texture);

    GpuTextureId _nextId = 1;
    std::vector<SDL_Vertex> _scratch;
};

} // namespace qm
