/*
 * Turns encoded picture bytes into RGBA pixels and writes such pixels back out as a PNG, leaving
 * the file formats to SDL_image. Both directions meet in Pixels: four bytes a pixel, rows packed
 * with no gap, so the buffer is exactly width * height * 4 bytes. Neither function keeps anything
 * between calls, and surfaces are held by SurfacePtr, so the early returns free them.
 */
#include "platform/sdl/SdlPictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <limits>
#include <memory>

namespace qm {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace

std::optional<Pixels> decodePictureWithSdl(std::span<const std::byte> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        return std::nullopt;
    }
    // The 1 hands the stream to SDL_image, which closes it whether or not decoding works, so no
    // path here closes `rw`.
    SurfacePtr decoded(IMG_Load_RW(rw, 1));
    if (!decoded) {
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        return std::nullopt;
    }
    Pixels out;
    out.width = rgba->w;
    out.height = rgba->h;
    // Rows are copied one at a time because a surface's pitch may exceed width * 4, while Pixels
    // has no padding.
    const std::size_t row = static_cast<std::size_t>(out.width) * 4;
    out.rgba.resize(row * static_cast<std::size_t>(out.height));
    if (SDL_LockSurface(rgba.get()) != 0) {
        return std::nullopt;
    }
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < out.height; ++y) {
        std::memcpy(out.rgba.data() + row * static_cast<std::size_t>(y),
                    src + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), row);
    }
    SDL_UnlockSurface(rgba.get());
    return out;
}

bool savePng(const Pixels& pixels, const std::filesystem::path& file, std::string& error) {
    // Clamped before the cast, since a negative width would become a huge size_t.
    const std::size_t row = static_cast<std::size_t>(std::max(0, pixels.width)) * 4;
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != row * static_cast<std::size_t>(pixels.height)) {
        error = "no picture to write";
        return false;
    }
    // SDL only reads from the buffer here, whatever the signature says.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()),
                                                          pixels.width, pixels.height, 32,
                                                          static_cast<int>(row), SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

} // namespace qm
