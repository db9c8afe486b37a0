// Turns the nested <svg id=...> elements of one source into PNG textures.
//
// librsvg draws what it understands and silently drops the rest: a dangling reference or an unknown
// filter leaves a flat or missing shape. So the document is first read with pugixml, its includes
// expanded the way librsvg expands them, and checked; only then is each texture rendered.
#include "Bake.h"

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cctype>
#include <cmath>
#include <fstream>
#include <gio/gio.h>
#include <iomanip>
#include <librsvg/rsvg.h>
#include <limits>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr const char* XINCLUDE_NS = "http://www.w3.org/2001/XInclude";
// Marks the root of an included file in the expanded tree, with the file's path under the base.
constexpr const char* SOURCE_MARK = "qm-bake-source";

// Drops a namespace prefix, so svg:rect and rect compare equal. The result points into the
// caller's text and lives no longer than that.
std::string_view localName(std::string_view name) {
    auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

/// The namespace URI of an element's prefix, looked up through its ancestors' xmlns declarations.
std::string namespaceOf(pugi::xml_node node) {
    std::string_view name = node.name();
    auto colon = name.find(':');
    std::string attr =
        colon == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(name.substr(0, colon));
    // The walk starts at the element itself, so the nearest declaration wins over an outer one.
    for (pugi::xml_node n = node; n; n = n.parent()) {
        if (pugi::xml_attribute a = n.attribute(attr.c_str())) {
            return a.value();
        }
    }
    // An element without a prefix or any xmlns counts as SVG. An undeclared prefix gives an empty
    // string, which matches no namespace tested here.
    return colon == std::string_view::npos ? "http://www.w3.org/2000/svg" : "";
}

bool isXInclude(pugi::xml_node node) {
    // The prefix is free to choose, so the namespace decides: xi:include and x:include both count
    // if their prefix is bound to XInclude, and a plain SVG element named include does not.
    return localName(node.name()) == "include" && namespaceOf(node) == XINCLUDE_NS;
}

// ---------------------------------------------------------------------------------------------
// Loading and include expansion

void loadXml(pugi::xml_document& doc, const fs::path& file, const std::string& shownName) {
    // Text made only of white space is kept where it is an element's sole content and dropped
    // between elements.
    pugi::xml_parse_result r =
        doc.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!r) {
        throw Error(shownName + ": not readable XML (" + r.description() + " at byte " +
                    std::to_string(r.offset) + ")");
    }
}

// Replaces the include elements of a tree in place, depth first: expand walks the tree,
// replaceInclude loads a file and calls expand on it before copying it in. base has to be
// canonical, as resolve compares it with canonical paths. stack holds the files being expanded at
// the moment, the main file first.
struct Expander {
    fs::path base; // canonical
    std::vector<fs::path> stack;

    /// The file an include names, checked to lie inside the base folder as librsvg demands.
    fs::path resolve(const std::string& href, const std::string& from) const {
        // The colon test turns away anything with a URL scheme, the slash test absolute paths.
        if (href.empty() || href.find(':') != std::string::npos || href.front() == '/') {
            throw Error(from + ": include '" + href + "' must be a path relative to the art folder");
        }
        // Resolves symbolic links and dot-dot steps before the comparison, so ../x.svg under /art
        // becomes /x.svg and is refused. The weak form accepts a file that does not exist, which
        // replaceInclude needs to reach the fallback.
        fs::path p = fs::weakly_canonical(base / href);
        // Compared component by component and not as text, so /art2/x.svg does not pass as lying
        // under /art.
        auto [b, _] = std::mismatch(base.begin(), base.end(), p.begin(), p.end());
        if (b != base.end()) {
            throw Error(from + ": include '" + href + "' lies outside the art folder");
        }
        return p;
    }

    std::string shown(const fs::path& p) const { return fs::relative(p, base).string(); }

    void expand(pugi::xml_node node, const std::string& from) {
        for (pugi::xml_node child = node.first_child(); child;) {
            // Fetched beforehand, because replaceInclude removes the child from the tree.
            pugi::xml_node next = child.next_sibling();
            if (child.type() == pugi::node_element && isXInclude(child)) {
                replaceInclude(child, from);
            } else if (child.type() == pugi::node_element) {
                expand(child, from);
            }
            child = next;
        }
    }

    void replaceInclude(pugi::xml_node inc, const std::string& from) {
        std::string href = inc.attribute("href").value();
        // XInclude's default for a missing parse attribute is xml.
        std::string parse = inc.attribute("parse") ? inc.attribute("parse").value() : "xml";
        pugi::xml_node parent = inc.parent();
        fs::path file = resolve(href, from);
        // A missing file is an error only if the include has no fallback element.
        if (!fs::is_regular_file(file)) {
            pugi::xml_node fallback;
            for (pugi::xml_node c : inc.children()) {
                if (localName(c.name()) == "fallback") {
                    fallback = c;
                }
            }
            if (!fallback) {
                throw Error(from + ": include '" + href + "' names no file in the art folder");
            }
            // The copies must be made before the include is removed, since the fallback's nodes
            // lie inside it and go with it. Inserting each one before the include keeps their
            // order.
            for (pugi::xml_node c : fallback.children()) {
                parent.insert_copy_before(c, inc);
            }
            parent.remove_child(inc);
            expand(parent, from); // the fallback may hold includes of its own
            return;
        }
        // A text include becomes a single text node: angle brackets in the file stay characters
        // and are not parsed as elements.
        if (parse == "text") {
            parent.insert_child_before(pugi::node_pcdata, inc).set_value(readFile(file).c_str());
            parent.remove_child(inc);
            return;
        }
        // Only files still open count. One file may be included twice side by side, but a chain
        // from a to b and back to a would never end.
        if (std::find(stack.begin(), stack.end(), file) != stack.end()) {
            throw Error(from + ": include '" + href + "' includes itself");
        }
        pugi::xml_document included;
        // A document is also its own root node, which is what the loader fills and the expansion walks.
        loadXml(included, file, shown(file)); // NOLINT(cppcoreguidelines-slicing)
        stack.push_back(file);
        expand(included, shown(file)); // NOLINT(cppcoreguidelines-slicing)
        stack.pop_back();
        // Only the root element is taken over, as a deep copy, because the included document is
        // destroyed when this function returns.
        pugi::xml_node copy = parent.insert_copy_before(included.document_element(), inc);
        // The mark serves two readers: originOf names the right file in messages, and the texture
        // search passes over the root of an included file even though it is an svg with an id.
        copy.append_attribute(SOURCE_MARK).set_value(shown(file).c_str());
        parent.remove_child(inc);
    }
};

/// The file (as shown in messages) that an element of the expanded tree came from.
std::string originOf(pugi::xml_node node, const std::string& mainFile) {
    // The nearest mark wins, so an element from a file that was included by another included file
    // is reported under the innermost one.
    for (pugi::xml_node n = node; n; n = n.parent()) {
        if (pugi::xml_attribute a = n.attribute(SOURCE_MARK)) {
            return a.value();
        }
    }
    return mainFile;
}

// ---------------------------------------------------------------------------------------------
// Geometry

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0; // x' = a x + c y + e, y' = b x + d y + f

    // The right operand is applied first: translate(10, 0) * scale(2, 2) takes x = 3 to 16, not
    // 26.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
};

// Reads numbers separated by commas or white space and stops quietly at the first thing that is
// none, so callers check how many came back. Missing text gives an empty list. The classic locale
// keeps the point as decimal sign whatever the program's locale.
std::vector<double> numbers(std::string_view text) {
    std::vector<double> out;
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    double v = 0;
    while (in >> v) {
        out.push_back(v);
    }
    return out;
}

/// Parses an SVG transform list: matrix, translate, scale, rotate, skewX, skewY.
std::optional<Affine> parseTransform(std::string_view text) {
    static const std::regex item(R"(\s*,?\s*([a-zA-Z]+)\s*\(([^)]*)\))");
    Affine m;
    std::string s(text);
    auto it = std::sregex_iterator(s.begin(), s.end(), item);
    std::size_t consumed = 0;
    for (; it != std::sregex_iterator(); ++it) {
        // Each item must begin where the last one ended. In "translate(5) foo scale(2)" the first
        // match ends at 12 and the next starts at 16, so the list is refused and foo is not
        // skipped.
        if (static_cast<std::size_t>(it->position()) != consumed) {
            return std::nullopt;
        }
        consumed += static_cast<std::size_t>(it->length());
        std::string op = (*it)[1];
        std::vector<double> v = numbers((*it)[2].str());
        constexpr double DEG = 3.14159265358979323846 / 180;
        // Multiplying on the right makes the last item of the list act first, as SVG defines it:
        // "translate(10) scale(2)" takes x = 1 to 12. A known name with a wrong number of values
        // falls through to the final else.
        if (op == "matrix" && v.size() == 6) {
            m = m * Affine{v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (op == "translate" && (v.size() == 1 || v.size() == 2)) {
            m = m * Affine::translate(v[0], v.size() == 2 ? v[1] : 0);
        } else if (op == "scale" && (v.size() == 1 || v.size() == 2)) {
            // A single value scales both axes, while translate above takes 0 for a missing y.
            m = m * Affine::scale(v[0], v.size() == 2 ? v[1] : v[0]);
        } else if (op == "rotate" && (v.size() == 1 || v.size() == 3)) {
            double cs = std::cos(v[0] * DEG), sn = std::sin(v[0] * DEG);
            Affine r{cs, sn, -sn, cs, 0, 0};
            if (v.size() == 3) {
                // Turns about the given point: it is moved to the origin, rotated and moved back,
                // so rotate(90 10 0) leaves (10, 0) where it is.
                r = Affine::translate(v[1], v[2]) * r * Affine::translate(-v[1], -v[2]);
            }
            m = m * r;
        } else if (op == "skewX" && v.size() == 1) {
            m = m * Affine{1, 0, std::tan(v[0] * DEG), 1, 0, 0};
        } else if (op == "skewY" && v.size() == 1) {
            m = m * Affine{1, std::tan(v[0] * DEG), 0, 1, 0, 0};
        } else {
            return std::nullopt;
        }
    }
    // Catches leftovers behind the last item, and text in which no item matched at all. An empty
    // attribute passes and gives the identity.
    if (s.find_first_not_of(" \t\r\n", consumed) != std::string::npos) {
        return std::nullopt;
    }
    return m;
}

/// A length in user units ("12", "12.5px"); nullopt for a missing or relative length.
std::optional<double> userLength(pugi::xml_attribute attr) {
    if (!attr) {
        return std::nullopt;
    }
    std::string_view v = attr.value();
    while (!v.empty() && v.back() == ' ') {
        v.remove_suffix(1);
    }
    if (v.ends_with("px")) {
        v.remove_suffix(2);
    }
    std::vector<double> n = numbers(v);
    std::string rest(v);
    // After px is cut off, any letter of another unit or a percent sign makes the length relative
    // or foreign, so 50% and 2em give nullopt. The e in the set refuses exponents such as 1e2 as
    // well.
    if (n.size() != 1 || rest.find_first_of("%emxinptc") != std::string::npos) {
        return std::nullopt;
    }
    return n[0];
}

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

std::optional<Box> viewBoxOf(pugi::xml_node svg) {
    std::vector<double> v = numbers(svg.attribute("viewBox").value());
    // A missing attribute gives no numbers and so no box. Sizes of zero or less are refused too,
    // which lets nestedSvgTransform divide by them.
    if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) {
        return std::nullopt;
    }
    return Box{v[0], v[1], v[2], v[3]};
}

/// Maps an inner svg's own user space into its parent's, as its x, y, size and viewBox say.
Affine nestedSvgTransform(pugi::xml_node svg, const std::string& who) {
    double x = userLength(svg.attribute("x")).value_or(0);
    double y = userLength(svg.attribute("y")).value_or(0);
    Affine m = Affine::translate(x, y);
    std::optional<Box> vb = viewBoxOf(svg);
    if (!vb) {
        return m;
    }
    std::optional<double> w = userLength(svg.attribute("width"));
    std::optional<double> h = userLength(svg.attribute("height"));
    // Without pixel sizes the scale from the viewBox to the parent cannot be worked out.
    if (!w || !h) {
        throw Error(who + " lies inside an <svg> with a viewBox but no width and height in pixels");
    }
    std::string par = svg.attribute("preserveAspectRatio").value();
    // For a 200x100 svg with viewBox 0 0 50 50 the factors are 4 and 2. Unless the ratio is none,
    // the smaller one serves both axes and the rest is split evenly: tx = (200 - 50 * 2) / 2 = 50
    // and ty = 0.
    double sx = *w / vb->w, sy = *h / vb->h, tx = 0, ty = 0;
    if (par != "none") {
        if (!par.empty() && par != "xMidYMid" && par != "xMidYMid meet") {
            throw Error(who + " lies inside an <svg> whose preserveAspectRatio is not supported");
        }
        double s = std::min(sx, sy);
        tx = (*w - vb->w * s) / 2;
        ty = (*h - vb->h * s) / 2;
        sx = sy = s;
    }
    // Read from the right: move the viewBox origin to zero, scale, centre, then shift by the
    // element's own x and y.
    return m * Affine::translate(tx, ty) * Affine::scale(sx, sy) * Affine::translate(-vb->x, -vb->y);
}

// ---------------------------------------------------------------------------------------------
// Checks

struct Texture {
    std::string id;
    pugi::xml_node node;
    Box box;       // in the user space of the texture's parent
    Affine toRoot; // parent's user space -> root user space
};

bool insideUnrendered(pugi::xml_node node) {
    // Content of these elements is drawn only where something refers to it, so an svg with an id
    // in there is not a texture. The search starts at the parent, so the node's own name does not
    // matter.
    static const std::set<std::string_view> hidden{"defs", "symbol", "clipPath", "mask", "pattern", "marker"};
    for (pugi::xml_node n = node.parent(); n; n = n.parent()) {
        if (hidden.contains(localName(n.name()))) {
            return true;
        }
    }
    return false;
}

std::string describe(pugi::xml_node node) {
    std::string s = "<";
    s += localName(node.name());
    if (pugi::xml_attribute id = node.attribute("id")) {
        s += " id=\"";
        s += id.value();
        s += '"';
    }
    return s + ">";
}

/// The nearest texture around a node, for messages.
std::string textureAround(pugi::xml_node node) {
    // The loop ends before the root element, which is a page and not a texture, and steps over the
    // roots of included files.
    for (pugi::xml_node n = node; n && n.parent() && n.parent().type() == pugi::node_element;
         n = n.parent()) {
        if (localName(n.name()) == "svg" && n.attribute("id") && !n.attribute(SOURCE_MARK)) {
            return std::string(" in texture '") + n.attribute("id").value() + "'";
        }
    }
    return "";
}

// The id becomes a file name and a fragment reference. The ranges are spelled out so that the
// locale cannot add letters.
bool validId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               ch == '_' || ch == '-';
    });
}

// Checks an expanded tree and gathers what it finds in errors instead of stopping at the first
// problem. Both checkReferences and textures add to the list, so it is complete only after both
// have run.
class Checker {
public:
    Checker(pugi::xml_node root, std::string mainFile) : _root(root), _main(std::move(mainFile)) {
        // All ids are counted up front, because a reference may point to an element further down.
        collectIds(root);
    }

    std::vector<std::string> errors;

    void checkReferences(pugi::xml_node node) {
        // Captures the id from url(#a), with or without quotes round it. An attribute or style
        // sheet may hold several, hence the iteration at each use.
        static const std::regex url(R"(url\(\s*['"]?#([^'")\s]+)['"]?\s*\))");
        for (pugi::xml_attribute a : node.attributes()) {
            std::string_view name = a.name();
            std::string value = a.value();
            // Covers href and xlink:href. Only references within the document are checked; a link
            // to another file does not start with a hash.
            if (localName(name) == "href" && name != "xmlns:href" && value.starts_with('#')) {
                need(value.substr(1), node);
            }
            for (auto it = std::sregex_iterator(value.begin(), value.end(), url);
                 it != std::sregex_iterator(); ++it) {
                need((*it)[1], node);
            }
        }
        if (localName(node.name()) == "style") {
            std::string css = node.text().get();
            for (auto it = std::sregex_iterator(css.begin(), css.end(), url); it != std::sregex_iterator();
                 ++it) {
                need((*it)[1], node);
            }
        }
        if (localName(node.name()) == "feDropShadow") {
            pugi::xml_node filter = node.parent();
            errors.push_back(originOf(node, _main) + ": filter '" + filter.attribute("id").value() +
                             "' uses feDropShadow, which librsvg does not draw; build the shadow from "
                             "feGaussianBlur, feOffset and feMerge");
        }
        for (pugi::xml_node c : node.children()) {
            if (c.type() == pugi::node_element) {
                checkReferences(c);
            }
        }
    }

    std::vector<Texture> textures() {
        std::vector<Texture> out;
        findTextures(_root, Affine{}, out);
        return out;
    }

private:
    void collectIds(pugi::xml_node node) {
        if (pugi::xml_attribute id = node.attribute("id")) {
            // A count and not a mere set: need asks whether an id exists, addTexture whether it is
            // used more than once.
            ++_ids[id.value()];
        }
        for (pugi::xml_node c : node.children()) {
            if (c.type() == pugi::node_element) {
                collectIds(c);
            }
        }
    }

    void need(const std::string& id, pugi::xml_node from) {
        if (!_ids.contains(id)) {
            errors.push_back(originOf(from, _main) + ": " + describe(from) + textureAround(from) +
                             " refers to '#" + id + "', which no element of the document has");
        }
    }

    // toRoot maps the space that holds node's children to the root's. A child's texture is
    // recorded with this matrix, before the child's own contribution is added, because its box is
    // given in its parent's space. The walk begins with the root's children, so the root never
    // becomes a texture.
    void findTextures(pugi::xml_node node, const Affine& toRoot, std::vector<Texture>& out) {
        for (pugi::xml_node c : node.children()) {
            if (c.type() != pugi::node_element) {
                continue;
            }
            std::string name(localName(c.name()));
            pugi::xml_attribute id = c.attribute("id");
            std::string who = originOf(c, _main) + ": texture '" + id.value() + "'";
            if (name == "svg" && id && !c.attribute(SOURCE_MARK) && !insideUnrendered(c)) {
                addTexture(c, toRoot, who, out);
            }
            Affine inner = toRoot;
            if (pugi::xml_attribute t = c.attribute("transform"); t && name != "svg") {
                std::optional<Affine> m = parseTransform(t.value());
                if (!m) {
                    errors.push_back(originOf(c, _main) + ": " + describe(c) +
                                     " has a transform I cannot read: " + t.value());
                    // Nothing below can be placed without this matrix, so the whole subtree is
                    // left out after one message.
                    continue;
                }
                inner = toRoot * *m;
            }
            if (name == "svg") {
                try {
                    inner = toRoot * nestedSvgTransform(c, who);
                } catch (const Error& e) {
                    // The failed mapping matters only to textures further inside, so an svg that
                    // holds none is passed over without an error. The element itself was already
                    // recorded above, as its own box does not depend on its viewBox.
                    if (c.find_node([](pugi::xml_node n) {
                            return localName(n.name()) == "svg" && n.attribute("id") && !insideUnrendered(n);
                        })) {
                        errors.emplace_back(e.what());
                    }
                    continue;
                }
            }
            findTextures(c, inner, out);
        }
    }

    void addTexture(pugi::xml_node c, const Affine& toRoot, const std::string& who,
                    std::vector<Texture>& out) {
        std::string id = c.attribute("id").value();
        if (!validId(id)) {
            errors.push_back(who + ": a texture id may hold only letters, digits, '_' and '-'");
            return;
        }
        // An ambiguous id would leave unclear which element to draw and would give two textures
        // one file. The set limits the message to one for each id, though every holder of it comes
        // past here.
        if (_ids[id] > 1) {
            if (_reported.insert(id).second) {
                errors.push_back(who + " is used " + std::to_string(_ids[id]) + " times as an id");
            }
            return;
        }
        std::optional<double> x = userLength(c.attribute("x")), y = userLength(c.attribute("y"));
        std::optional<double> w = userLength(c.attribute("width")), h = userLength(c.attribute("height"));
        // x and y may be absent and then count as 0, but if given they must be readable. width and
        // height are required and must be above zero.
        if ((c.attribute("x") && !x) || (c.attribute("y") && !y) || !w || !h || *w <= 0 || *h <= 0) {
            errors.push_back(who + " needs x, y, width and height in pixels");
            return;
        }
        out.push_back({id, c, {x.value_or(0), y.value_or(0), *w, *h}, toRoot});
    }

    pugi::xml_node _root;
    std::string _main;
    std::map<std::string, int> _ids;
    std::set<std::string> _reported;
};

// ---------------------------------------------------------------------------------------------
// Rendering

template <typename T> struct GFree {
    // Drops one reference, which frees the object if it was the last. unique_ptr skips the call
    // for a null pointer, so an unfilled GPtr is fine.
    void operator()(T* p) const { g_object_unref(p); }
};
template <typename T> using GPtr = std::unique_ptr<T, GFree<T>>;

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Takes over the error: the message is copied out before the error is freed, so the caller must
// not use the pointer again.
std::string takeError(GError* err) {
    std::string msg = err ? err->message : "unknown error";
    if (err) {
        g_error_free(err);
    }
    return msg;
}

std::string fileName(const std::string& id, double scale, bool scaleInName) {
    // Without the tag, bakes at different scales give the same names and need separate folders.
    if (!scaleInName) {
        return id + ".png";
    }
    std::string tag =
        (scale == std::floor(scale) ? std::to_string(static_cast<int>(scale)) : std::to_string(scale)) + "x";
    // A clip's frames keep their number last: LoadingTxt_0 -> LoadingTxt2x_0.
    std::size_t cut = id.size();
    while (cut > 0 && std::isdigit(static_cast<unsigned char>(id[cut - 1]))) {
        --cut;
    }
    // For LoadingTxt_0 at scale 2 the cut is at 11, behind the underscore, so the tag goes in at
    // 10. Without an underscore before the digits the tag goes last: Door12 gives Door122x.png.
    if (cut < id.size() && cut > 0 && id[cut - 1] == '_') {
        return id.substr(0, cut - 1) + tag + id.substr(cut - 1) + ".png";
    }
    return id + tag + ".png";
}

bool fullyTransparent(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // An ARGB32 pixel is one 32-bit number in the machine's byte order with alpha on top,
            // so the shift works on any platform. A single pixel with some alpha settles the
            // answer.
            if ((row[x] >> 24) != 0) {
                return false;
            }
        }
    }
    return true;
}

// All four corners are mapped, since a rotation can make any of them the outermost: a 10x20 box at
// the origin turned by 90 degrees covers x -20 to 0 and y 0 to 10.
Box boundsInRoot(const Texture& t) {
    const Affine& m = t.toRoot;
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    for (double x : {t.box.x, t.box.x + t.box.w}) {
        for (double y : {t.box.y, t.box.y + t.box.h}) {
            double rx = m.a * x + m.c * y + m.e, ry = m.b * x + m.d * y + m.f;
            minX = std::min(minX, rx);
            maxX = std::max(maxX, rx);
            minY = std::min(minY, ry);
            maxY = std::max(maxY, ry);
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The smallest box round both: {0, 0, 10, 10} and {20, 5, 5, 10} give {0, 0, 25, 15}.
Box unite(const Box& p, const Box& q) {
    double x = std::min(p.x, q.x), y = std::min(p.y, q.y);
    return {x, y, std::max(p.x + p.w, q.x + q.w) - x, std::max(p.y + p.h, q.y + q.h) - y};
}

std::string number(double v) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // This many digits bring back exactly the same double when read, so the widened page agrees
    // with the viewport passed to the renderer.
    out << std::setprecision(std::numeric_limits<double>::max_digits10) << v;
    return out.str();
}

/// The source's text with the root's viewBox, width and height set to `page` (one user unit a pixel,
/// the origin where it was). Only the root's start tag changes: the rest goes to librsvg byte for byte.
std::string widenRoot(const std::string& bytes, const Box& page, const std::string& shown) {
    pugi::xml_document doc;
    pugi::xml_parse_result r =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    pugi::xml_node root = doc.document_element();
    std::string_view name = root.name();
    // The offset is that of the element's name, one past the opening bracket. The test below
    // confirms this against the bytes before anything is cut.
    std::ptrdiff_t at = r ? root.offset_debug() : -1;
    if (at < 1 || bytes[static_cast<std::size_t>(at) - 1] != '<' ||
        bytes.compare(static_cast<std::size_t>(at), name.size(), name) != 0) {
        throw Error(shown + ": the root's start tag cannot be found to widen the page");
    }
    auto end = static_cast<std::size_t>(at);
    // Looks for the bracket that closes the start tag. One inside a quoted attribute value does
    // not count, and a quote of the other kind within a value does not end it.
    for (char quote = 0; end < bytes.size() && (quote || bytes[end] != '>'); ++end) {
        if (quote ? bytes[end] == quote : (bytes[end] == '"' || bytes[end] == '\'')) {
            quote = quote ? '\0' : bytes[end];
        }
    }
    // Also refuses a self-closed root, whose slash would be lost in the replacement.
    if (end == bytes.size() || bytes[end - 1] == '/') {
        throw Error(shown + ": the root's start tag cannot be found to widen the page");
    }
    std::string tag(name);
    for (pugi::xml_attribute a : root.attributes()) {
        std::string_view n = a.name();
        if (n != "width" && n != "height" && n != "viewBox") {
            // The parser has decoded the values, so they are escaped again.
            tag.append(" ").append(n).append("=\"").append(escapeXml(a.value())).append("\"");
        }
    }
    tag.append(" width=\"").append(number(page.w)).append("\" height=\"").append(number(page.h));
    tag.append("\" viewBox=\"").append(number(page.x)).append(" ").append(number(page.y));
    tag.append(" ").append(number(page.w)).append(" ").append(number(page.h)).append("\"");
    std::string out = bytes;
    // Replaces the span from the name up to, but not including, the closing bracket.
    out.replace(static_cast<std::size_t>(at), end - static_cast<std::size_t>(at), tag);
    return out;
}

// One path a line, as bakeSvg writes it. A stamp that does not exist yet gives an empty list, so a
// first bake removes nothing.
std::vector<fs::path> readStamp(const fs::path& stamp) {
    std::vector<fs::path> files;
    std::ifstream in(stamp);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            files.emplace_back(line);
        }
    }
    return files;
}

/// A source read and checked, its includes expanded and its textures found.
struct Source {
    fs::path base, file;
    std::string shown; // the file as messages name it: under the art folder where it lies there
    pugi::xml_document doc;
    std::vector<Texture> textures;
    std::vector<std::string> errors;

    Source(const fs::path& sourceFile, const fs::path& baseDir) {
        if (!fs::is_directory(baseDir)) {
            throw Error(baseDir.string() + ": the art folder does not exist");
        }
        base = fs::canonical(baseDir);
        file = fs::weakly_canonical(sourceFile);
        shown = file.string();
        // The file counts as inside when every component of the base matches the beginning of its
        // path.
        if (auto [b, _] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
            b == base.end()) {
            shown = fs::relative(file, base).string();
        }
        loadXml(doc, file, shown);
        pugi::xml_node root = doc.document_element();
        if (localName(root.name()) != "svg") {
            throw Error(shown + ": the root element is not <svg>");
        }
        // The main file opens the stack, so an include that leads back to it is caught.
        Expander expander{base, {file}};
        expander.expand(root, shown);
        Checker checker(root, shown);
        checker.checkReferences(root);
        textures = checker.textures();
        errors = std::move(checker.errors);
    }
};

} // namespace

std::vector<fs::path> bakeSvg(const SvgJob& job) {
    Source src(job.source, job.base);
    const fs::path& base = src.base;
    const fs::path& source = src.file;
    const std::string& shown = src.shown;
    pugi::xml_node root = src.doc.document_element();
    const std::vector<Texture>& textures = src.textures;
    // All findings go into one exception, a line each, before anything is written.
    if (!src.errors.empty()) {
        std::string all;
        for (const std::string& e : src.errors) {
            all += (all.empty() ? "" : "\n") + e;
        }
        throw Error(all);
    }

    // With the viewport equal to the root's viewBox, root user units are cairo user units.
    Box page{0, 0, 100, 100};
    if (std::optional<Box> vb = viewBoxOf(root)) {
        page = *vb;
    } else {
        page.w = userLength(root.attribute("width")).value_or(100);
        page.h = userLength(root.attribute("height")).value_or(100);
    }
    // librsvg clips what a filter or a group's opacity draws to the viewport, so a blur, a glow or a
    // faded stroke in a texture beside the page would come out missing. Those textures are drawn from
    // a copy whose page is widened to hold them all, with a page's width and height to spare around
    // each (what a filter reads beyond a texture's edge is clipped there too); textures on the page
    // are drawn from the source as it is.
    std::vector<bool> beside;
    Box wide = page;
    for (const Texture& t : textures) {
        Box b = boundsInRoot(t);
        beside.push_back(b.x < page.x || b.y < page.y || b.x + b.w > page.x + page.w ||
                         b.y + b.h > page.y + page.h);
        if (beside.back()) {
            // With a 100x100 page at the origin, a 50x50 texture at (150, 0) asks for x 50 to 300
            // and y -100 to 150. Joined with the page this gives {0, -100, 300, 250}.
            wide = unite(wide, {b.x - page.w, b.y - page.h, b.w + 2 * page.w, b.h + 2 * page.h});
        }
    }

    // librsvg reads the original file; a base file inside art/ makes includes resolve against art/.
    std::string bytes = readFile(source);
    // Creating a GFile touches no disk; it only holds the path.
    GPtr<GFile> baseFile(g_file_new_for_path((base / "bake-base.svg").c_str()));
    GError* err = nullptr;
    auto load = [&](const std::string& text) {
        GPtr<RsvgHandle> handle(rsvg_handle_new_with_flags(RSVG_HANDLE_FLAGS_NONE));
        rsvg_handle_set_base_gfile(handle.get(), baseFile.get());
        // The stream borrows the text without copying it, so the text must outlive the read. That
        // holds for the temporary from widenRoot too, as the read finishes before load returns.
        GPtr<GInputStream> stream(
            g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr));
        if (!rsvg_handle_read_stream_sync(handle.get(), stream.get(), nullptr, &err)) {
            throw Error(shown + ": librsvg cannot load it: " + takeError(err));
        }
        return handle;
    };
    GPtr<RsvgHandle> onPage = load(bytes);
    GPtr<RsvgHandle> widened;
    // The second parse is made only if some texture needs it; otherwise widened stays null and is
    // not used below.
    if (std::find(beside.begin(), beside.end(), true) != beside.end()) {
        widened = load(widenRoot(bytes, wide, shown));
    }
    const RsvgRectangle pageViewport{page.x, page.y, page.w, page.h};
    const RsvgRectangle wideViewport{wide.x, wide.y, wide.w, wide.h};

    fs::create_directories(job.outDir);
    std::vector<fs::path> written;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const Texture& t = textures[i];
        const Affine& m = t.toRoot;
        double det = m.a * m.d - m.b * m.c;
        // The area factor of the transform. At zero the matrix has no inverse, which the drawing
        // below depends on.
        if (std::abs(det) < 1e-12) {
            throw Error(shown + ": texture '" + t.id + "' is squashed flat by a transform");
        }
        // Rounded to the nearest pixel: a width of 10.4 at scale 2 is 20.8 and gives 21.
        int w = static_cast<int>(std::lround(t.box.w * job.scale));
        int h = static_cast<int>(std::lround(t.box.h * job.scale));
        if (w < 1 || h < 1) {
            throw Error(shown + ": texture '" + t.id + "' is smaller than a pixel");
        }
        std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        std::unique_ptr<cairo_t, CairoFree> cr(cairo_create(surface.get()));
        // device = scale * (parentSpace - box origin); the layer is drawn in root space, so undo toRoot.
        cairo_scale(cr.get(), job.scale, job.scale);
        cairo_translate(cr.get(), -t.box.x, -t.box.y);
        cairo_matrix_t inverse;
        // Cairo takes the six values in the same order as Affine holds them.
        cairo_matrix_init(&inverse, m.a, m.b, m.c, m.d, m.e, m.f);
        cairo_matrix_invert(&inverse);
        cairo_transform(cr.get(), &inverse);
        std::string ref = "#" + t.id;
        // The handle and the viewport belong together: each viewport equals the viewBox of its own
        // document, so root units stay unscaled in both cases.
        RsvgHandle* handle = beside[i] ? widened.get() : onPage.get();
        const RsvgRectangle* viewport = beside[i] ? &wideViewport : &pageViewport;
        if (!rsvg_handle_render_layer(handle, cr.get(), ref.c_str(), viewport, &err)) {
            throw Error(shown + ": texture '" + t.id + "' cannot be drawn: " + takeError(err));
        }
        // A cairo context keeps its first error, so one test after drawing covers the calls above.
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
            throw Error(shown + ": texture '" + t.id +
                        "': " + cairo_status_to_string(cairo_status(cr.get())));
        }
        // A texture without any visible pixel is taken as a mistake in the source.
        if (fullyTransparent(surface.get())) {
            throw Error(shown + ": texture '" + t.id + "' is empty: every pixel is transparent");
        }
        fs::path out = job.outDir / fileName(t.id, job.scale, job.scaleInName);
        if (cairo_surface_write_to_png(surface.get(), out.c_str()) != CAIRO_STATUS_SUCCESS) {
            throw Error(out.string() + ": cannot be written");
        }
        written.push_back(out);
    }

    // Reached only when every texture has been written, so a failed bake keeps the old files and
    // the old stamp. The old list has to be read before the stamp is opened, which empties it.
    if (job.stamp) {
        // Textures renamed or removed since the last bake would otherwise linger beside the new ones.
        for (const fs::path& old : readStamp(*job.stamp)) {
            // Only PNG files directly in the present output folder are removed, and only if this
            // bake did not write them again.
            if (old.parent_path() == job.outDir && old.extension() == ".png" &&
                std::find(written.begin(), written.end(), old) == written.end()) {
                fs::remove(old);
            }
        }
        fs::create_directories(job.stamp->parent_path());
        std::ofstream stamp(*job.stamp, std::ios::trunc);
        for (const fs::path& p : written) {
            stamp << p.string() << '\n';
        }
        if (!stamp) {
            throw Error(job.stamp->string() + ": cannot be written");
        }
    }
    return written;
}

void checkDistinctIds(const std::vector<fs::path>& sources, const fs::path& base) {
    std::map<std::string, std::string> firstSource; // texture id -> the source that defines it
    std::vector<std::string> clashes;
    for (const fs::path& file : sources) {
        std::optional<Source> src;
        try {
            // Built in place, since the parsed document inside cannot be copied.
            src.emplace(file, base);
        } catch (const Error&) {
            continue; // the source's own bake reports what is wrong with it
        }
        for (const Texture& t : src->textures) {
            // emplace keeps the first source of an id, and later ones are compared with that. The
            // same file listed twice has the same shown name and is no clash.
            auto [it, fresh] = firstSource.emplace(t.id, src->shown);
            if (!fresh && it->second != src->shown) {
                clashes.push_back(it->second + " and " + src->shown + " both define texture '" + t.id +
                                  "', and they bake into one folder");
            }
        }
    }
    if (!clashes.empty()) {
        std::string all;
        for (const std::string& c : clashes) {
            all += (all.empty() ? "" : "\n") + c;
        }
        throw Error(all);
    }
}

// Goes over the text once, so an ampersand it has just written is not escaped again. Text that is
// already escaped gains a second layer: &lt; becomes &amp;lt;. The apostrophe is left as it is, so
// attribute values have to stand in double quotes.
std::string escapeXml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace bake
