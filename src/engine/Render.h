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

    void submit(DrawCall call);
    /// Adds a textured (or plain, with a null texture) rectangle of w x h local units.
    void quad(const Matrix& m, float w, float h, const Texture* texture, std::uint32_t rgb, float alpha,
              BlendMode blend);
};

} // namespace qm
