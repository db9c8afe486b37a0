/*
 * Turns a font description and its page picture into glyphs and kerning measured in points, and
 * draws wrapped, aligned text with them. BitmapFont::parse hands back a finished font, or null
 * with a reason. registerFont puts a font into one registry shared by the text fields, and
 * TextField::render looks it up there by name at each draw, so a replaced font shows without
 * touching the fields. A field whose font name is not registered draws nothing. Drawing decodes
 * the UTF-8, breaks it into lines, then sends one quad for each glyph that has a picture.
 */
#include "engine/Text.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace qm {

namespace {

// The map is built on first use, so fonts can be registered whatever the order in which static
// objects are set up.
std::unordered_map<std::string, std::shared_ptr<BitmapFont>>& fontRegistry() {
    static std::unordered_map<std::string, std::shared_ptr<BitmapFont>> fonts;
    return fonts;
}

/// The value of `key=` on one line of a font description, quotes removed.
std::optional<std::string> field(std::string_view line, std::string_view key) {
    std::size_t pos = 0;
    while ((pos = line.find(key, pos)) != std::string_view::npos) {
        // A match counts only as a whole key, at the start of the line or after a space and
        // directly before '='. So `id` is not found inside `width=5`, and `x` passes over
        // `xoffset=1`.
        bool start = pos == 0 || line[pos - 1] == ' ';
        std::size_t eq = pos + key.size();
        if (start && eq < line.size() && line[eq] == '=') {
            std::size_t from = eq + 1;
            if (from < line.size() && line[from] == '"') {
                std::size_t to = line.find('"', from + 1);
                // A quoted value may hold spaces. Without a closing quote it runs to the end of
                // the line.
                return std::string(line.substr(from + 1, to == std::string_view::npos ? to : to - from - 1));
            }
            std::size_t to = line.find(' ', from);
            return std::string(line.substr(from, to == std::string_view::npos ? to : to - from));
        }
        pos = eq;
    }
    return std::nullopt;
}

std::optional<float> number(std::string_view line, std::string_view key) {
    auto v = field(line, key);
    if (!v) {
        return std::nullopt;
    }
    float out = 0;
    // from_chars reads the longest numeric start and ignores what follows, so a carriage return
    // left at the end of `count=95` does no harm. A value that starts with no number gives
    // nullopt.
    auto res = std::from_chars(v->data(), v->data() + v->size(), out);
    if (res.ec != std::errc{}) {
        return std::nullopt;
    }
    return out;
}

} // namespace

// Reads the number of following bytes from the top bits of the first, then adds six bits from
// each. C3 A9 gives (C3 & 1F) = 3, then 3 << 6 | 29 = E9, one character.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The last byte needed must lie inside the text; a single-byte character passes up to the
        // very end. A stray or cut-off first byte becomes one '?' and reading resumes at the next
        // byte, so the loop always moves on.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Reads the description line by line in pixels and converts to points only once everything is
// accepted. `page` must not be null. The trailing space in each prefix tested below keeps `char `
// from matching a `chars ` line.
std::shared_ptr<BitmapFont> BitmapFont::parse(std::string_view fnt, const TexturePtr& page,
                                              std::string& error) {
    auto font = std::make_shared<BitmapFont>();
    std::istringstream in{std::string(fnt)};
    std::string line;
    bool sawCommon = false;
    std::optional<float> count;
    while (std::getline(in, line)) {
        std::string_view l = line;
        if (l.starts_with("info ")) {
            font->_face = field(l, "face").value_or("");
            font->_size = std::abs(number(l, "size").value_or(0));
        } else if (l.starts_with("common ")) {
            font->_lineHeight = number(l, "lineHeight").value_or(0);
            font->_base = number(l, "base").value_or(0);
            sawCommon = true;
        } else if (l.starts_with("chars ")) {
            count = number(l, "count");
        } else if (l.starts_with("char ")) {
            auto id = number(l, "id"), x = number(l, "x"), y = number(l, "y");
            auto w = number(l, "width"), h = number(l, "height");
            if (!id || !x || !y || !w || !h) {
                error = "a glyph line lacks a field: " + line;
                return nullptr;
            }
            Glyph g;
            // A glyph without area, such as a space, keeps a null texture but still carries its
            // advance.
            if (*w > 0 && *h > 0) {
                PixelRect r{static_cast<int>(*x), static_cast<int>(*y), static_cast<int>(*w),
                            static_cast<int>(*h)};
                if (r.x + r.width > page->region.width || r.y + r.height > page->region.height) {
                    error = "a glyph lies outside its page: " + line;
                    return nullptr;
                }
                // Glyph positions count from the page's own corner, and the page may itself be a
                // region of a larger picture. With the page at (100, 50), a glyph at (10, 20) is
                // cut from (110, 70).
                r.x += page->region.x, r.y += page->region.y;
                g.texture = std::make_shared<Texture>(Texture{page->gpu, r, page->scale, page->name, {}});
            }
            g.xOffset = number(l, "xoffset").value_or(0);
            g.yOffset = number(l, "yoffset").value_or(0);
            g.advance = number(l, "xadvance").value_or(0);
            font->_glyphs[static_cast<char32_t>(*id)] = g;
        } else if (l.starts_with("kerning ")) {
            auto a = number(l, "first"), b = number(l, "second"), amount = number(l, "amount");
            // An incomplete kerning line is skipped, while an incomplete glyph line refuses the
            // font.
            if (a && b && amount) {
                font->_kerning[{static_cast<char32_t>(*a), static_cast<char32_t>(*b)}] = *amount;
            }
        }
    }
    // Refusing a size of 0 matters later, as render divides by it.
    if (!sawCommon || font->_size <= 0 || font->_glyphs.empty()) {
        error = "not a bitmap font description";
        return nullptr;
    }
    // A description cut off between two glyph lines reads well up to the cut; its count tells.
    if (count && static_cast<std::size_t>(*count) != font->_glyphs.size()) {
        error = "the description is cut off: " + std::to_string(font->_glyphs.size()) + " of " +
                std::to_string(static_cast<std::size_t>(*count)) + " glyphs";
        return nullptr;
    }
    // The description counts in pixels of its page; the game counts in points.
    float s = page->scale;
    // At scale 2 a size of 64 becomes 32. The glyph textures are left alone because they carry the
    // scale and divide by it themselves.
    font->_size /= s, font->_lineHeight /= s, font->_base /= s;
    for (auto& [id, g] : font->_glyphs) {
        g.xOffset /= s, g.yOffset /= s, g.advance /= s;
    }
    for (auto& [pair, amount] : font->_kerning) {
        amount /= s;
    }
    return font;
}

// The pointer leads into the font's own map, so the caller must keep the font alive while using
// it.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t c) const {
    auto it = _glyphs.find(c);
    return it == _glyphs.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = _kerning.find({first, second});
    return it == _kerning.end() ? 0.0f : it->second;
}

void BitmapFont::registerFont(const std::string& name, std::shared_ptr<BitmapFont> font) {
    fontRegistry()[name] = std::move(font);
    DisplayObject::touchLooks(); // text kept in a picture may now draw otherwise
}

void BitmapFont::clearRegistry() {
    // The registry lives until the program exits, and a GpuTexture calls its renderer when
    // destroyed. Fonts must therefore be cleared while that renderer still exists.
    fontRegistry().clear();
    DisplayObject::touchLooks();
}

std::shared_ptr<BitmapFont> BitmapFont::find(const std::string& name) {
    auto it = fontRegistry().find(name);
    return it == fontRegistry().end() ? nullptr : it->second;
}

TextField::TextField(float w, float h, std::string text, std::string font, float size, std::uint32_t color)
    : _w(w), _h(h), _text(std::move(text)), _fontName(std::move(font)), _size(size), _color(color) {}

void TextField::setText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        changed();
    }
}

void TextField::render(RenderContext& ctx, const Matrix& toScreen, float alpha) const {
    auto font = BitmapFont::find(_fontName);
    if (!font || _text.empty()) {
        return;
    }
    float k = _size / font->size();
    std::u32string chars = decodeUtf8(_text);
    // Measuring and drawing share this step, so they agree. A missing glyph takes 0.3 of the font
    // size as a gap, and a `next` of 0 means no kerning.
    auto advanceOf = [&](char32_t c, char32_t next) {
        const auto* g = font->glyph(c);
        return ((g ? g->advance : font->size() * 0.3f) + (next ? font->kerning(c, next) : 0.0f)) * k;
    };

    // Break into lines that fit the width, at spaces where possible.
    std::vector<std::u32string> lines;
    std::u32string current;
    float currentWidth = 0;
    std::size_t i = 0;
    while (i < chars.size()) {
        if (chars[i] == U'\n') {
            lines.push_back(current), current.clear(), currentWidth = 0, ++i;
            continue;
        }
        // A space where a word should start gives an empty word. That keeps double spaces inside a
        // line, while spaces at its start vanish.
        std::size_t end = i;
        while (end < chars.size() && chars[end] != U' ' && chars[end] != U'\n') {
            ++end;
        }
        std::u32string word = chars.substr(i, end - i);
        float wordWidth = 0;
        for (std::size_t c = 0; c < word.size(); ++c) {
            wordWidth += advanceOf(word[c], c + 1 < word.size() ? word[c + 1] : 0);
        }
        float space = current.empty() ? 0 : advanceOf(U' ', 0);
        // With a width of 100, a line at 60, a space of 5 and a word of 40 make 105, so the word
        // starts a new line. A word wider than the box is not split: it stands on its own line and
        // sticks out.
        if (!current.empty() && currentWidth + space + wordWidth > _w) {
            lines.push_back(current), current.clear(), currentWidth = 0, space = 0;
        }
        if (!current.empty()) {
            current.push_back(U' ');
        }
        current += word;
        currentWidth += space + wordWidth;
        i = end;
        if (i < chars.size() && chars[i] == U' ') {
            ++i;
        }
    }
    lines.push_back(current);

    float lineHeight = font->lineHeight() * k;
    float total = lineHeight * static_cast<float>(lines.size());
    // Text taller than its box sticks out equally above and below when centred: a height of 40 and
    // a total of 60 start at -10.
    float y = _vAlign == VAlign::Top ? 0 : _vAlign == VAlign::Center ? (_h - total) / 2 : _h - total;
    for (const auto& line : lines) {
        float width = 0;
        for (std::size_t c = 0; c < line.size(); ++c) {
            width += advanceOf(line[c], c + 1 < line.size() ? line[c + 1] : 0);
        }
        float x = _hAlign == HAlign::Left ? 0 : _hAlign == HAlign::Center ? (_w - width) / 2 : _w - width;
        for (std::size_t c = 0; c < line.size(); ++c) {
            const auto* g = font->glyph(line[c]);
            if (g && g->texture) {
                Matrix at{k, 0, 0, k, x + g->xOffset * k, y + g->yOffset * k};
                ctx.quad(toScreen * at, g->texture->width(), g->texture->height(), g->texture.get(), _color,
                         alpha, BlendMode::Normal);
            }
            x += advanceOf(line[c], c + 1 < line.size() ? line[c + 1] : 0);
        }
        y += lineHeight;
    }
}

} // namespace qm
