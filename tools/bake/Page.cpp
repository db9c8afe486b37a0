/*
 * Turns Markdown into one web page with its style inside. The text is read line by line: headings
 * and list items are written at once, while plain lines gather in a paragraph until something else
 * ends it. The body and the list of section links grow side by side and are joined with the title
 * only after the last line. Text is escaped before inline marks become elements, so no markup from
 * the source reaches the page.
 */
#include "Bake.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace bake {

namespace {

/// Escapes a line and turns `code`, **strong** and *emphasis* into their elements.
std::string inlineHtml(const std::string& line) {
    std::string text = escapeXml(line);
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        auto span = [&](const std::string& mark, const char* element) {
            // A mark without a partner, or with nothing between the two, is no span and stays as
            // text. The inside is copied without another scan, so stars within code remain stars.
            if (text.compare(i, mark.size(), mark) != 0) {
                return false;
            }
            std::size_t end = text.find(mark, i + mark.size());
            if (end == std::string::npos || end == i + mark.size()) {
                return false;
            }
            out += std::string("<") + element + ">" + text.substr(i + mark.size(), end - i - mark.size()) +
                   "</" + element + ">";
            i = end + mark.size();
            return true;
        };
        // The double star must be tried before the single one; otherwise **a** would come out as
        // an em element between two loose stars.
        if (span("`", "code") || span("**", "strong") || span("*", "em")) {
            continue;
        }
        out += text[i++];
    }
    return out;
}

/// "Door 12: the unicorns" -> "door-12".
std::string anchorOf(const std::string& heading) {
    std::string id;
    // Only the part before the colon counts, or the whole heading if there is none. A run of other
    // characters gives a single dash, and none at the start.
    for (char c : heading.substr(0, heading.find(':'))) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!id.empty() && id.back() != '-') {
            id += '-';
        }
    }
    return id;
}

} // namespace

std::string pageHtml(const std::string& markdown) {
    std::istringstream in(markdown);
    std::string title = "Walkthrough";
    std::ostringstream body, contents;
    std::string paragraph;
    bool inList = false;
    auto endParagraph = [&] {
        if (!paragraph.empty()) {
            body << "<p>" << inlineHtml(paragraph) << "</p>\n";
            paragraph.clear();
        }
    };
    auto endList = [&] {
        if (inList) {
            body << "</ul>\n";
            inList = false;
        }
    };
    for (std::string line; std::getline(in, line);) {
        // Files with CRLF line ends leave a carriage return, which would make a blank line look
        // like text.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.starts_with("# ")) {
            endParagraph(), endList();
            title = line.substr(2);
        } else if (line.starts_with("## ")) {
            endParagraph(), endList();
            std::string heading = line.substr(3);
            std::string id = anchorOf(heading);
            body << "<h2 id=\"" << id << "\">" << inlineHtml(heading) << "</h2>\n";
            // The link shows the same part of the heading that the anchor is made from: Door 12,
            // leading to #door-12.
            contents << "<a href=\"#" << id << "\">" << escapeXml(heading.substr(0, heading.find(':')))
                     << "</a>\n";
        } else if (line.starts_with("- ")) {
            endParagraph();
            if (!inList) {
                body << "<ul>\n";
                inList = true;
            }
            body << "<li>" << inlineHtml(line.substr(2)) << "</li>\n";
        } else if (line.find_first_not_of(' ') == std::string::npos) {
            endParagraph(), endList();
        } else {
            // Plain text after an item closes the list, so an item is always a single line.
            endList();
            paragraph += (paragraph.empty() ? "" : " ") + line;
        }
    }
    // The text may end within a paragraph or a list, which no further line would close.
    endParagraph(), endList();
    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"
         << escapeXml(title) << "</title>\n<style>\n"
         << "body{margin:0 auto;max-width:42em;padding:1em 1.2em 3em;font:17px/1.55 sans-serif;"
            "background:#0b1c21;color:#e6f2f4}\n"
         << "h1{color:#5ff8fb;font-size:1.7em}h2{color:#9ffcfd;font-size:1.15em;margin:1.6em 0 .3em;"
            "border-top:1px solid #1f4a52;padding-top:.8em}\n"
         << "nav{display:flex;flex-wrap:wrap;gap:.3em}nav a{color:#0b1c21;background:#5ff8fb;padding:.1em "
            ".5em;"
            "border-radius:.3em;text-decoration:none;font-size:.85em}\n"
         << "code{background:#143139;padding:0 .25em;border-radius:.2em}\n"
         << "</style>\n</head>\n<body>\n<h1>" << inlineHtml(title) << "</h1>\n<nav>\n"
         << contents.str() << "</nav>\n"
         << body.str() << "</body>\n</html>\n";
    return page.str();
}

void bakePage(const std::filesystem::path& source, const std::filesystem::path& out) {
    // The source is read before the target is opened, so an unreadable source leaves an existing
    // page alone.
    std::string html = pageHtml(readFile(source));
    // A bare file name has an empty parent path; the absolute path always has a folder to create.
    std::filesystem::path target = std::filesystem::absolute(out);
    std::filesystem::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    // The flush pushes buffered text out, so a full disk shows up here and not unseen in the
    // destructor.
    if (!(file << html) || !file.flush()) {
        throw Error(out.string() + ": cannot be written");
    }
}

} // namespace bake
