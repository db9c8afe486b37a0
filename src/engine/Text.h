#pragma once

#include "engine/Display.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qm {

/// A font baked to a picture, read from the text form of the usual .fnt description.
class BitmapFont {
public:
    struct Glyph {
        TexturePtr texture; // null for a blank glyph
        float xOffset = 0, yOffset = 0, advance = 0;
    };

    /// Null when the description cannot be read; `error` then says why.
    static std::shared_ptr<BitmapFont> parse(std::string_view fnt, const TexturePtr& page,
                                             std::string& error);

    const std::string& face() const { return _face; }
    float size() const { return _size; }
    float lineHeight() const { return _lineHeight; }
    float base() const { return _base; }
    const Glyph* glyph(char32_t c) const;
    float kerning(char32_t first, char32_t second) const;

    /// Fonts known to text fields, by name; the asset manager fills it.
    static void registerFont(const std::string& name, std::shared_ptr<BitmapFont> font);
    static std::shared_ptr<BitmapFont> find(const std::string& name);
    /// Forgets every font, with the pictures it holds on the GPU.
    static void clearRegistry();

private:
    std::string _face;
    float _size = 0, _lineHeight = 0, _base = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, float> _kerning;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Text in a box of its own size, drawn with a bitmap font scaled to the wanted size, wrapped at words.
class TextField : public DisplayObject {
public:
    TextField(float w, float h, std::string text, std::string font, float size, std::uint32_t color);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    void setColor(std::uint32_t rgb) { set(_color, rgb); }
    std::uint32_t color() const { return _color; }
    void setAlign(HAlign h, VAlign v) { set(_hAlign, h), set(_vAlign, v); }
    void setSize(float w, float h) { set(_w, w), set(_h, h); }
    const std::string& fontName() const { return _fontName; }

    Rect localBounds() const override { return {0, 0, _w, _h}; }
    void render(RenderContext& ctx, const Matrix& toScreen, float alpha) const override;

private:
    float _w, _h;
    std::string _text;
    std::string _fontName;
    float _size;
    std::uint32_t _color;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Center;
};

/// The characters of UTF-8 text.
std::u32string decodeUtf8(std::string_view text);

/// A door number as the game shows it: three digits, 7 as "007".
inline std::string threeDigits(int n) {
    return (n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
}

} // namespace qm
