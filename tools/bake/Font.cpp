// Bakes a bitmap font: one page of white, anti-aliased glyphs and its description in the text
// variant of the BMFont format. All sizes in the description are pixels of the page.
#include "Bake.h"

#include <algorithm>
#include <cairo.h>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <ft2build.h>
#include <memory>
#include FT_FREETYPE_H

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr int PADDING = 2; // empty pixels between glyphs, so that filtering never bleeds

// One rendered character. The alpha bytes are one coverage value a pixel in rows of exactly width
// bytes, without the padding FreeType may add. left and top are the bitmap's offsets from the pen
// position and the baseline, top counting upwards. pack fills in x and y.
struct Glyph {
    char32_t code = 0;
    int width = 0, height = 0, left = 0, top = 0, advance = 0;
    std::vector<unsigned char> alpha;
    int x = 0, y = 0; // place on the page
};

// Owns the FreeType library. A throwing constructor leaves no object, so the destructor runs only
// after a successful start. Copies are barred because two owners would release the same handle.
struct FtLibrary {
    FT_Library lib = nullptr;
    FtLibrary() {
        if (FT_Init_FreeType(&lib) != 0) {
            throw Error("FreeType cannot start");
        }
    }
    ~FtLibrary() { FT_Done_FreeType(lib); }
    FtLibrary(const FtLibrary&) = delete;
    FtLibrary& operator=(const FtLibrary&) = delete;
};

// Owns the first face of a font file (index 0). Closing the library also closes its faces, so a
// face must be destroyed before its library.
struct FtFace {
    FT_Face face = nullptr;
    FtFace(FT_Library lib, const fs::path& file) {
        if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) {
            throw Error(file.string() + ": not a font FreeType can read");
        }
    }
    ~FtFace() { FT_Done_Face(face); }
    FtFace(const FtFace&) = delete;
    FtFace& operator=(const FtFace&) = delete;
};

// Encodes one code point, to show a missing character in an error. U+00E9 takes the second branch:
// 0xC0 | 3 gives C3 and 0x80 | 0x29 gives A9.
std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// FreeType's 26.6 numbers count 64ths of a pixel. Halves round away from zero: 96 is 1.5 pixels
// and gives 2, -96 gives -2.
int pixels(FT_Pos v26_6) {
    return static_cast<int>(std::lround(static_cast<double>(v26_6) / 64.0));
}

/// Shelf packing in rows of falling height; true when everything fits in width x height.
bool pack(std::vector<Glyph*>& glyphs, int width, int height) {
    // On a page 32 wide, glyphs 10 wide and 12 high land at x 2 and 14; a third would need 26 + 10
    // + 2 = 38, so it starts a new row at y 2 + 12 + 2 = 16. Each call places from the beginning,
    // so what a failed attempt left is overwritten by the next.
    int x = PADDING, y = PADDING, row = 0;
    for (Glyph* g : glyphs) {
        // A space has no bitmap: it takes no room on the page but still gets its line in the
        // description, for its advance.
        if (g->width == 0 || g->height == 0) {
            g->x = g->y = 0;
            continue;
        }
        if (x + g->width + PADDING > width) {
            x = PADDING;
            y += row + PADDING;
            row = 0;
        }
        // The width is tested again after the wrap because a glyph may be wider than an empty row.
        if (x + g->width + PADDING > width || y + g->height + PADDING > height) {
            return false;
        }
        g->x = x;
        g->y = y;
        x += g->width + PADDING;
        row = std::max(row, g->height);
    }
    return true;
}

} // namespace

std::u32string charset(const std::string& s, bool ascii) {
    std::u32string out;
    if (ascii) {
        for (char32_t c = 0x20; c < 0x7F; ++c) {
            out += c;
        }
    }
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length. A continuation byte such as 0x80 in
        // this place matches no pattern and gives 0, which is refused, as is a sequence cut off by
        // the end of the string.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
            throw Error("the characters are not valid UTF-8");
        }
        // Strips the length bits: for two bytes the mask is 0x1F, so C3 A9 becomes 3, then (3 <<
        // 6) | 0x29 = 0xE9.
        char32_t c = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            auto cont = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cont >> 6) != 0x2) {
                throw Error("the characters are not valid UTF-8");
            }
            c = (c << 6) | (cont & 0x3F);
        }
        out += c;
        i += static_cast<std::size_t>(len);
    }
    // std::unique drops only neighbouring repeats, so the sort has to come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void bakeFont(const FontJob& job) {
    // The name becomes part of two file names and stands in quotes in the description, so a slash
    // or a quote must not get in.
    bool plainName = !job.name.empty() && std::all_of(job.name.begin(), job.name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (!plainName) {
        throw Error("font name '" + job.name + "' may hold only letters, digits, '_' and '-'");
    }
    if (job.chars.empty()) {
        throw Error(job.name + ": no characters to bake");
    }
    // The library is declared before the face so that it is destroyed after it.
    FtLibrary lib;
    FtFace face(lib.lib, job.face);
    FT_Face f = face.face;
    // Rounded to whole pixels: size 12.5 at scale 1.5 is 18.75 and gives 19. The width passed as 0
    // below means the same as the height.
    auto px = static_cast<FT_UInt>(std::lround(job.size * job.scale));
    if (px == 0 || FT_Set_Pixel_Sizes(f, 0, px) != 0) {
        throw Error(job.face.string() + ": cannot be set to " + std::to_string(px) + " px");
    }

    std::vector<Glyph> glyphs;
    for (char32_t c : job.chars) {
        FT_UInt index = FT_Get_Char_Index(f, c);
        if (index == 0) {
            throw Error(job.face.string() + ": has no glyph for '" + utf8(c) + "' (U+" +
                        [&] {
                            char hex[16];
                            std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c));
                            return std::string(hex);
                        }() +
                        "), which font '" + job.name + "' asks for");
        }
        if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT) != 0 ||
            FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            throw Error(job.face.string() + ": cannot render U+" + std::to_string(static_cast<unsigned>(c)));
        }
        // The face has a single glyph slot that the next FT_Load_Glyph overwrites, so the bitmap
        // is copied out within this pass of the loop.
        const FT_Bitmap& bm = f->glyph->bitmap;
        Glyph g;
        g.code = c;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        g.left = f->glyph->bitmap_left;
        g.top = f->glyph->bitmap_top;
        g.advance = pixels(f->glyph->advance.x);
        g.alpha.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
        // Copied row by row because the pitch, the distance between rows in FreeType's buffer, can
        // differ from the width.
        for (int y = 0; y < g.height; ++y) {
            std::memcpy(g.alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width),
                        bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch,
                        static_cast<std::size_t>(g.width));
        }
        glyphs.push_back(std::move(g));
    }

    // Pointers are sorted instead of the glyphs, so the description keeps the order of job.chars.
    // They stay valid because glyphs no longer grows. The stable sort keeps glyphs of equal height
    // in character order.
    std::vector<Glyph*> order;
    order.reserve(glyphs.size());
    for (Glyph& g : glyphs) {
        order.push_back(&g);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Glyph* a, const Glyph* b) { return a->height > b->height; });
    // The page grows by turns: 32x32, 64x32, 64x64 and so on. The width always doubles first, so
    // the height never exceeds it and testing the width alone bounds both. After 4096x4096 the
    // width becomes 8192 and the bake fails.
    int width = 32, height = 32;
    while (!pack(order, width, height)) {
        (width <= height ? width : height) *= 2;
        if (width > 4096) {
            throw Error(job.name + ": the glyphs do not fit on one 4096 px page");
        }
    }

    // Premultiplied white is (a, a, a, a); the PNG writer stores it as white with alpha a.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> page(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    // Cairo wants a flush before its pixels are touched directly and mark_dirty afterwards.
    cairo_surface_flush(page.get());
    unsigned char* data = cairo_image_surface_get_data(page.get());
    int stride = cairo_image_surface_get_stride(page.get());
    for (const Glyph& g : glyphs) {
        for (int y = 0; y < g.height; ++y) {
            auto* row =
                reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(g.y + y) * stride);
            for (int x = 0; x < g.width; ++x) {
                // A coverage of 128 gives 0x80808080, which is half-transparent white.
                std::uint32_t a = g.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width) +
                                          static_cast<std::size_t>(x)];
                row[g.x + x] = a << 24 | a << 16 | a << 8 | a;
            }
        }
    }
    cairo_surface_mark_dirty(page.get());
    fs::create_directories(job.outDir);
    fs::path png = job.outDir / (job.name + ".png");
    if (cairo_surface_write_to_png(page.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw Error(png.string() + ": cannot be written");
    }

    // The baseline's distance from the top of the line. A glyph's yoffset is measured from that
    // top: with base 15 and a bitmap rising 12 above the baseline it is 3.
    int base = pixels(f->size->metrics.ascender);
    int lineHeight = pixels(f->size->metrics.height);
    std::string faceName = std::string(f->family_name ? f->family_name : job.name);
    if (f->style_name && std::strcmp(f->style_name, "Regular") != 0) {
        faceName += std::string(" ") + f->style_name;
    }
    std::ofstream fnt(job.outDir / (job.name + ".fnt"), std::ios::trunc);
    fnt << "info face=\"" << faceName << "\" size=" << px << " bold=0 italic=0 charset=\"\" unicode=1"
        << " stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=" << PADDING << "," << PADDING << "\n";
    fnt << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << width
        << " scaleH=" << height << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << job.name << ".png\"\n";
    fnt << "chars count=" << glyphs.size() << "\n";
    for (const Glyph& g : glyphs) {
        fnt << "char id=" << static_cast<unsigned>(g.code) << " x=" << g.x << " y=" << g.y
            << " width=" << g.width << " height=" << g.height << " xoffset=" << g.left
            << " yoffset=" << base - g.top << " xadvance=" << g.advance << " page=0 chnl=15\n";
    }
    if (FT_HAS_KERNING(f)) {
        // The count line comes before the entries, so the pairs are gathered first. Each ordered
        // pair is asked for, as kerning A-V differs from V-A, and amounts that round to 0 pixels
        // are left out.
        std::vector<std::string> pairs;
        for (const Glyph& a : glyphs) {
            for (const Glyph& b : glyphs) {
                FT_Vector k;
                if (FT_Get_Kerning(f, FT_Get_Char_Index(f, a.code), FT_Get_Char_Index(f, b.code),
                                   FT_KERNING_DEFAULT, &k) == 0 &&
                    pixels(k.x) != 0) {
                    pairs.push_back("kerning first=" + std::to_string(static_cast<unsigned>(a.code)) +
                                    " second=" + std::to_string(static_cast<unsigned>(b.code)) +
                                    " amount=" + std::to_string(pixels(k.x)));
                }
            }
        }
        fnt << "kernings count=" << pairs.size() << "\n";
        for (const std::string& p : pairs) {
            fnt << p << "\n";
        }
    }
    if (!fnt) {
        throw Error(job.name + ".fnt: cannot be written");
    }
}

} // namespace bake
