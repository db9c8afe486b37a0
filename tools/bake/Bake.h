#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A source that cannot be baked as it stands; the message names the file and the element.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SvgJob {
    std::filesystem::path source;
    std::filesystem::path base; // includes resolve against this folder and must stay inside it
    std::filesystem::path outDir;
    double scale = 1;
    bool scaleInName = false; // "LoadingTxt_0" -> "LoadingTxt2x_0.png"
    std::optional<std::filesystem::path> stamp;
};

/// Renders every nested <svg id=...> of the source to outDir/ID.png and returns the files written.
std::vector<std::filesystem::path> bakeSvg(const SvgJob& job);

/// Throws, naming both files and the id, when two of the sources define the same texture id: sources
/// baked into one folder would write over each other's textures. Sources that cannot be read are left
/// to their own bake to report.
void checkDistinctIds(const std::vector<std::filesystem::path>& sources, const std::filesystem::path& base);

struct FontJob {
    std::filesystem::path face;
    double size = 0; // pixels at scale 1
    std::u32string chars;
    std::string name;
    std::filesystem::path outDir;
    double scale = 1;
};

/// Writes outDir/NAME.png (one page of white glyphs) and outDir/NAME.fnt (text format).
void bakeFont(const FontJob& job);

/// Decodes UTF-8; `ascii` adds every printable ASCII character. Sorted, without repeats.
std::u32string charset(const std::string& s, bool ascii);

/// The whole of a file; an Error when it cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Writes a C++ source defining qm::builtin::find over the given files, keyed by file name.
void embed(const std::filesystem::path& out, const std::vector<std::filesystem::path>& files);

/// The text with &, <, > and " escaped, for XML or HTML text and attribute values.
std::string escapeXml(std::string_view text);

/// A web page of a Markdown text: its "# " title, "## " sections (listed at the top, each one linked),
/// paragraphs, "- " lists, `code`, **strong** and *emphasis*. Everything else is text.
std::string pageHtml(const std::string& markdown);

/// Writes the page of a Markdown file.
void bakePage(const std::filesystem::path& source, const std::filesystem::path& out);

} // namespace bake
