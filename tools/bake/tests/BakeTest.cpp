/*
 * Runs the bakers on small sources and checks what they return or leave on disk: PNG pixels read
 * back through cairo, .fnt lines split into keys and values, stamp lists, HTML and error messages.
 * Tests that write files use a fixture that gives them a scratch folder named after the running
 * test and clears it before and after. They bake first and then reopen the outputs from that
 * folder, so file names and layout are tested along with contents. Loops over scales 1 and 2 check
 * that sizes grow with the scale. The embed and page tests write nothing.
 */
#include "Bake.h"

#include "builtin/BuiltinAssets.h"

#include <cairo.h>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path FIXTURES = BAKE_FIXTURES;

class BakeTest : public testing::Test {
protected:
    // The test's name keeps the folders of different tests apart, and clearing it first drops what
    // an aborted run left. The folder is not created here, so a bake has to make its own output
    // folder.
    void SetUp() override {
        _out = fs::temp_directory_path() /
               ("bake-test-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(_out);
    }
    void TearDown() override { fs::remove_all(_out); }

    bake::SvgJob job(const std::string& source, double scale) const {
        bake::SvgJob j;
        j.source = FIXTURES / source;
        j.base = FIXTURES;
        // The cast turns 2.0 into "2x" where to_string alone would give "2.000000x". It also drops
        // fractions, so 1.5 would land in "1x" beside scale 1: pass whole scales.
        j.outDir = _out / (std::to_string(static_cast<int>(scale)) + "x");
        j.scale = scale;
        return j;
    }

    /// The message of the error a bake fails with, or "" when it succeeds.
    static std::string failure(const bake::SvgJob& j) {
        // Only bake::Error is caught; another exception type escapes and fails the test.
        try {
            bake::bakeSvg(j);
        } catch (const bake::Error& e) {
            return e.what();
        }
        return "";
    }

    fs::path _out;
};

// Owns a cairo surface loaded from a PNG. When loading fails cairo returns an error surface, not
// null, whose width and height read as 0 and whose data is null, so check the status or the size
// before calling at().
struct Png {
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface;
    explicit Png(const fs::path& p)
        : surface(cairo_image_surface_create_from_png(p.c_str()), cairo_surface_destroy) {}
    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }
    // Returns a pixel as 0xAARRGGBB with the colour premultiplied by alpha. There is no bounds
    // check. The stride counts bytes and may exceed four times the width, so the row is found in
    // bytes before the cast to pixels.
    std::uint32_t at(int x, int y) const {
        const unsigned char* row =
            cairo_image_surface_get_data(surface.get()) +
            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface.get());
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
};

TEST_F(BakeTest, NestedSvgsBecomeTexturesOfTheirSizeAtEachScale) {
    for (int scale : {1, 2}) {
        std::vector<fs::path> written = bake::bakeSvg(job("room.svg", scale));
        ASSERT_EQ(written.size(), 2u) << "the root and its guides are no texture";

        // The kit's gradient, brought in by xi:include, fills the plate from light to dark.
        Png plate(_out / (std::to_string(scale) + "x") / "plate.png");
        ASSERT_EQ(cairo_surface_status(plate.surface.get()), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(plate.width(), 30 * scale);
        EXPECT_EQ(plate.height(), 15 * scale);
        // Samples the two ends of the first column, where the vertical gradient differs most.
        std::uint32_t top = plate.at(0, 0), bottom = plate.at(0, plate.height() - 1);
        EXPECT_EQ(top >> 24, 0xFFu);
        // The low byte is blue, which falls from 0xFF in #9cf to 0x55 in #135.
        EXPECT_GT(top & 0xFF, bottom & 0xFF) << "the gradient runs from #9cf down to #135";

        // A texture under a moved group and beside the page is drawn from its own corner.
        Png key(_out / (std::to_string(scale) + "x") / "key_3.png");
        EXPECT_EQ(key.width(), 21 * scale);
        EXPECT_EQ(key.height(), 10 * scale);
        // Opaque red just inside the left corner, then full transparency near the right edge: a
        // texture drawn from the wrong origin would shift one of the two.
        EXPECT_EQ(key.at(1, 1), 0xFFCC0000u);
        EXPECT_EQ(key.at(key.width() - 2, 1), 0u);
    }
}

TEST_F(BakeTest, FilteredTexturesOffThePageDrawAsOnIt) {
    // The viewport clips a filter's result: beside the page, the blurred circle used to come out missing.
    for (int scale : {1, 2}) {
        bake::bakeSvg(job("blur.svg", scale));
        fs::path dir = _out / (std::to_string(scale) + "x");
        Png onPage(dir / "onPage.png");
        ASSERT_EQ(onPage.width(), 60 * scale);
        // The middle of the 60-unit texture in pixels, used for both x and y: 30 at scale 1, 60 at
        // scale 2.
        int c = 30 * scale;
        EXPECT_EQ(onPage.at(c, c) >> 24, 0xFFu) << "the circle's middle";
        // 17 units right of the middle, so x is 47 at scale 1 and 94 at scale 2. Partial alpha
        // there shows that the blur was drawn and not cut off.
        std::uint32_t fringe = onPage.at(c + 17 * scale, c) >> 24;
        EXPECT_TRUE(fringe > 0 && fringe < 0xFF) << "the blur spreads past the circle's edge";

        for (const char* name : {"beside", "acrossEdge", "above"}) {
            Png other(dir / (std::string(name) + ".png"));
            // The sizes must match before the loops run, since they index both pictures by the
            // bounds of onPage. A file that failed to load has width 0 and stops here too.
            ASSERT_EQ(other.width(), onPage.width()) << name;
            ASSERT_EQ(other.height(), onPage.height()) << name;
            int differing = 0;
            for (int y = 0; y < onPage.height(); ++y) {
                for (int x = 0; x < onPage.width(); ++x) {
                    // Adds 1 for a pixel that differs, so a mismatch is reported as one count per
                    // texture and not as thousands of failures.
                    differing += other.at(x, y) != onPage.at(x, y);
                }
            }
            EXPECT_EQ(differing, 0) << name << " at " << scale << "x";
        }
    }
}

TEST_F(BakeTest, SourcesOfOneFolderDefineDistinctIds) {
    EXPECT_NO_THROW(bake::checkDistinctIds({FIXTURES / "room.svg", FIXTURES / "blur.svg"}, FIXTURES));
    // Stays empty if nothing is thrown, and the comparison below then fails.
    std::string message;
    try {
        bake::checkDistinctIds({FIXTURES / "room.svg", FIXTURES / "blur.svg", FIXTURES / "twin.svg"},
                               FIXTURES);
    } catch (const bake::Error& e) {
        message = e.what();
    }
    EXPECT_EQ(message, "room.svg and twin.svg both define texture 'plate', and they bake into one folder");
}

TEST_F(BakeTest, ScaleInNameKeepsTheFrameNumberLast) {
    bake::SvgJob j = job("room.svg", 2);
    j.scaleInName = true;
    // The stamp sits outside the folder of the PNGs and lists them by path.
    j.stamp = _out / "room.list";
    bake::bakeSvg(j);
    EXPECT_TRUE(fs::exists(j.outDir / "plate2x.png"));
    // The scale goes between the id and the frame number: key_3 becomes key2x_3.
    EXPECT_TRUE(fs::exists(j.outDir / "key2x_3.png"));

    // The stamp lists what was written, and a texture gone from the source is removed on the next bake.
    std::ifstream stamp(*j.stamp);
    std::stringstream listed;
    listed << stamp.rdbuf();
    EXPECT_NE(listed.str().find("key2x_3.png"), std::string::npos);
    // Imitates a texture from an earlier bake: the file exists and the stamp names it, but
    // room.svg does not define it. Both temporary streams close at the end of their statements, so
    // the next bake sees the finished files.
    std::ofstream(j.outDir / "stale2x.png") << "x";
    std::ofstream(*j.stamp, std::ios::app) << (j.outDir / "stale2x.png").string() << '\n';
    bake::bakeSvg(j);
    EXPECT_FALSE(fs::exists(j.outDir / "stale2x.png"));
    // plate2x.png was on the old list as well, but it is written again and so must survive the
    // clean-up.
    EXPECT_TRUE(fs::exists(j.outDir / "plate2x.png"));
}

TEST_F(BakeTest, BrokenSourcesFailNamingFileAndId) {
    // All the mentions of a case must appear in one message. For faults.svg that means several
    // separate faults are reported together instead of stopping at the first.
    struct Case {
        const char* source;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"dangling.svg", {"dangling.svg", "'#glow'", "'#wick'", "texture 'lamp'"}},
        {"empty.svg", {"empty.svg", "'ghost'", "empty"}},
        {"faults.svg", {"faults.svg", "'shade'", "feDropShadow", "'box' is used 2 times"}},
        {"escape.svg", {"escape.svg", "../room.svg", "outside"}},
    };
    for (const Case& c : cases) {
        // A bake that wrongly succeeds gives "", in which no mention is found, so it fails here as
        // well.
        std::string message = failure(job(c.source, 1));
        for (const std::string& m : c.mentions) {
            EXPECT_NE(message.find(m), std::string::npos)
                << c.source << ": '" << m << "' not in: " << message;
        }
    }
    // The refused texture must not leave a picture behind.
    EXPECT_FALSE(fs::exists(_out / "1x" / "ghost.png"));
}

TEST_F(BakeTest, FontPageHoldsEveryGlyphApartAtThePageScale) {
    // The "common" line of each scale, kept beyond the loop so that the two can be compared at the
    // end.
    std::map<int, std::map<std::string, std::string>> common;
    for (int scale : {1, 2}) {
        bake::FontJob f{BAKE_TEST_FONT, 20,   bake::charset("’…", true),
                        "testFont",     _out, static_cast<double>(scale)};
        // Both scales write the same two files, so the second bake replaces the first and each
        // page has to be checked within its own turn.
        bake::bakeFont(f);
        Png page(_out / "testFont.png");
        ASSERT_EQ(cairo_surface_status(page.surface.get()), CAIRO_STATUS_SUCCESS);

        std::ifstream fnt(_out / "testFont.fnt");
        std::vector<std::array<int, 4>> rects;
        // The declared count starts at -1 so that a description without a "chars" line cannot
        // match by accident.
        int chars = 0, declared = -1, spaceAdvance = 0;
        for (std::string line; std::getline(fnt, line);) {
            std::istringstream in(line);
            std::string tag;
            in >> tag;
            std::map<std::string, std::string> kv;
            // Splits on spaces, then at the first '='. A quoted value containing a space would be
            // cut in two, and quotes stay part of the value. A key that is absent reads as "", on
            // which stoi throws and fails the test.
            for (std::string item; in >> item;) {
                auto eq = item.find('=');
                kv[item.substr(0, eq)] = item.substr(eq + 1);
            }
            if (tag == "common") {
                common[scale] = kv;
                EXPECT_EQ(std::stoi(kv["scaleW"]), page.width());
                EXPECT_EQ(std::stoi(kv["scaleH"]), page.height());
            } else if (tag == "info") {
                EXPECT_EQ(kv["size"], std::to_string(20 * scale));
            } else if (tag == "page") {
                EXPECT_EQ(kv["file"], "\"testFont.png\"");
            } else if (tag == "chars") {
                declared = std::stoi(kv["count"]);
            } else if (tag == "char") {
                ++chars;
                int x = std::stoi(kv["x"]), y = std::stoi(kv["y"]), w = std::stoi(kv["width"]),
                    h = std::stoi(kv["height"]);
                if (kv["id"] == "32") {
                    spaceAdvance = std::stoi(kv["xadvance"]);
                }
                // A glyph without width, as a space can be, covers no pixels and cannot touch
                // another.
                if (w > 0) {
                    EXPECT_LE(x + w, page.width());
                    EXPECT_LE(y + h, page.height());
                    for (const auto& r : rects) {
                        // At least one free pixel must lie between two glyphs on some side. A
                        // glyph at x 10 with width 5 covers 10 to 14, so a neighbour to its right
                        // may start at 16 but not at 15.
                        bool apart = x >= r[0] + r[2] + 1 || r[0] >= x + w + 1 || y >= r[1] + r[3] + 1 ||
                                     r[1] >= y + h + 1;
                        EXPECT_TRUE(apart) << "char " << kv["id"] << " touches another glyph";
                    }
                    // Added after the check, so a glyph is compared with the earlier ones and
                    // never with itself.
                    rects.push_back({x, y, w, h});
                }
            }
        }
        // Printable ASCII runs from 32 to 126, which is 95 characters; the other two are the quote
        // and the ellipsis passed to charset.
        EXPECT_EQ(chars, 95 + 2);
        EXPECT_EQ(declared, chars);
        EXPECT_GT(spaceAdvance, 0);
    }
    // Metrics are whole pixels, so doubling can be off by one: a height of 23.4 rounds to 23 at
    // scale 1, while 46.8 rounds to 47 at scale 2, not 46.
    EXPECT_NEAR(std::stoi(common[2]["lineHeight"]), 2 * std::stoi(common[1]["lineHeight"]), 1);
    EXPECT_NEAR(std::stoi(common[2]["base"]), 2 * std::stoi(common[1]["base"]), 1);

    // ASCII is off, so the set holds nothing but the character that has to be refused.
    bake::FontJob missing{BAKE_TEST_FONT, 20, bake::charset("\xF4\x8F\xBF\xBD", false), "testFont", _out, 1};
    EXPECT_THROW(bake::bakeFont(missing), bake::Error)
        << "a character the face lacks is an error, not a hole";
}

TEST(Embed, GeneratedTableFindsFilesByName) {
    // Looked up by file name alone, although the source lies in the kit folder.
    std::span<const std::byte> plate = qm::builtin::find("plate.svg");
    std::string bytes = bake::readFile(FIXTURES / "kit" / "plate.svg");
    // Sizes must agree first, because memcmp reads bytes.size() bytes from both sides.
    ASSERT_EQ(plate.size(), bytes.size());
    EXPECT_EQ(std::memcmp(plate.data(), bytes.data(), bytes.size()), 0);
    // Both names give an empty span and no exception, so empty() tells a caller that there are no
    // bytes, not why.
    EXPECT_TRUE(qm::builtin::find("empty.txt").empty());
    EXPECT_TRUE(qm::builtin::find("missing.png").empty());
}

} // namespace

TEST(Page, MarkdownBecomesAPageWithLinkedSectionsAndEscapedText) {
    // The input mixes the awkward cases: markup characters in text, a paragraph over two lines, a
    // lone star inside a list item, and a heading followed by text without a blank line.
    std::string html = bake::pageHtml("# The walk\n\nIntro <b>&</b>.\n\n## Door 2: the elves\n\nTap the "
                                      "`elf`,\nthen **wait** a *bit*.\n\n- one\n- two * three\n\n"
                                      "## Door 10: swat\nOdd ** left open.\n");
    EXPECT_NE(html.find("<title>The walk</title>"), std::string::npos);
    EXPECT_NE(html.find("<p>Intro &lt;b&gt;&amp;&lt;/b&gt;.</p>"), std::string::npos) << "text is escaped";
    // The link shows the heading only up to its colon, and its target is that part in lower case
    // with a hyphen for the space. The heading itself keeps its full text.
    EXPECT_NE(html.find("<a href=\"#door-2\">Door 2</a>"), std::string::npos);
    EXPECT_NE(html.find("<h2 id=\"door-10\">Door 10: swat</h2>"), std::string::npos);
    EXPECT_NE(html.find("<p>Tap the <code>elf</code>, then <strong>wait</strong> a <em>bit</em>.</p>"),
              std::string::npos)
        << "the lines of a paragraph join";
    EXPECT_NE(html.find("<ul>\n<li>one</li>\n<li>two * three</li>\n</ul>"), std::string::npos);
    EXPECT_NE(html.find("<p>Odd ** left open.</p>"), std::string::npos) << "an unclosed mark stays text";
}
