#pragma once

#include "engine/Device.h"

#include <memory>
#include <string>

namespace qm {

/// A picture on the GPU; released with its last texture.
class GpuTexture {
public:
    GpuTexture(Renderer& renderer, const Pixels& pixels)
        : _renderer(&renderer), _id(renderer.createTexture(pixels)), _width(pixels.width),
          _height(pixels.height) {}
    /// A picture to draw into (see Renderer::createTarget); check `id()`, which is 0 when none could be made.
    static std::shared_ptr<GpuTexture> target(Renderer& renderer, int width, int height) {
        return std::shared_ptr<GpuTexture>(
            new GpuTexture(renderer, renderer.createTarget(width, height), width, height));
    }
    ~GpuTexture() {
        if (_id != 0) {
            _renderer->destroyTexture(_id);
        }
    }
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    GpuTextureId id() const { return _id; }
    int width() const { return _width; }
    int height() const { return _height; }
    /// Every pixel wholly opaque: drawn at full opacity it needs no blending.
    bool opaque() const { return _opaque; }
    void setOpaque(bool opaque) { _opaque = opaque; }

private:
    GpuTexture(Renderer& renderer, GpuTextureId id, int width, int height)
        : _renderer(&renderer), _id(id), _width(width), _height(height) {}

    Renderer* _renderer;
    GpuTextureId _id;
    int _width;
    int _height;
    bool _opaque = false;
};

/// A region of a GPU picture, measured in points: its pixel size divided by its scale factor.
struct Texture {
    std::shared_ptr<GpuTexture> gpu;
    PixelRect region;
    float scale = 1;
    std::string name; // the file it came from, for tools
    /// A picture cut down to the part that shows keeps its whole size for layout and touches: `frame`
    /// is that whole size in pixels, and `region` lies at (frame.x, frame.y) within it. Empty when the
    /// region is the whole picture.
    PixelRect frame{};

    bool trimmed() const { return frame.width > 0 && frame.height > 0; }
    float width() const { return static_cast<float>(trimmed() ? frame.width : region.width) / scale; }
    float height() const { return static_cast<float>(trimmed() ? frame.height : region.height) / scale; }

    static std::shared_ptr<Texture> whole(std::shared_ptr<GpuTexture> gpu, float scale, std::string name = {},
                                          PixelRect frame = {}) {
        PixelRect r{0, 0, gpu->width(), gpu->height()};
        return std::make_shared<Texture>(Texture{std::move(gpu), r, scale, std::move(name), frame});
    }
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace qm
