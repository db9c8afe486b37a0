#pragma once

#include "engine/Device.h"
#include "engine/Geometry.h"
#include "engine/Texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace qm {

/// One batch of triangles, kept whole so that a flattened container can replay it.
struct DrawCall {
    std::shared_ptr<GpuTexture> texture; // null: vertex colours alone
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    BlendMode blend = BlendMode::Normal;
    std::optional<Rect> clip;
};

/// Where the display tree draws to: the renderer, or a flattened container's cache.
struct RenderContext {
    Renderer* renderer = nullptr;
    std::vector<DrawCall>* capture = nullptr;
    std::optional<Rect> clip; // in the output's coordinates
    std::optional<PixelRect> appliedClip;
    bool clipApplied = false;
    /// Still groups may be drawn from pictures kept aside (see Container): the frame's renderer says the
    /// copies come out exact.
    bool keepPictures = false;
    /// The revision of the last frame drawn: an object stamped no later has not changed since.
    std::uint64_t drawnRevision = 0;
    /// The screen in pixels, which a kept picture need not reach beyond.
    PixelRect screen{};
    /// Where the output's top left lies on the screen, when drawing into a kept picture.
    int originX = 0, originY = 0;

    void submit(DrawCall call);
    /// Adds a textured (or plain, with a null texture) rectangle of w x h local units.
    void quad(const Matrix& m, float w, float h, const Texture* texture, std::uint32_t rgb, float alpha,
              BlendMode blend);
};

} // namespace qm
