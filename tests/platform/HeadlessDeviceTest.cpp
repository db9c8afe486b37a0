#include "platform/headless/HeadlessDevice.h"

#include "engine/AssetManager.h"
#include "engine/Display.h"
#include "engine/Render.h"
#include "platform/sdl/SdlPictures.h"

#include <SDL.h>
#include <array>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace qm {
namespace {

using Rgba = std::array<int, 4>;

Pixels solid(int w, int h, Rgba c) {
    Pixels p{w, h, {}};
    for (int i = 0; i < w * h; ++i) {
        for (int k = 0; k < 4; ++k) {
            p.rgba.push_back(static_cast<std::uint8_t>(c[static_cast<std::size_t>(k)]));
        }
    }
    return p;
}

Rgba at(const Pixels& p, int x, int y) {
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4;
    return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

/// Two triangles covering the box, the whole texture on it, tinted by `tint`.
void drawQuad(Renderer& r, GpuTextureId texture, float x, float y, float w, float h, BlendMode blend,
              Rgba tint = {255, 255, 255, 255}) {
    auto c = [&](std::size_t k) { return static_cast<std::uint8_t>(tint[k]); };
    const std::array<Vertex, 4> v{{{x, y, 0, 0, c(0), c(1), c(2), c(3)},
                                   {x + w, y, 1, 0, c(0), c(1), c(2), c(3)},
                                   {x + w, y + h, 1, 1, c(0), c(1), c(2), c(3)},
                                   {x, y + h, 0, 1, c(0), c(1), c(2), c(3)}}};
    const std::array<int, 6> i{0, 1, 2, 0, 2, 3};
    r.drawTriangles(texture, v, i, blend);
}

constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba BLACK{0, 0, 0, 255};

/// The renderer as the headless device has it, drawing straight into its surface.
class RendererTest : public ::testing::Test {
protected:
    HeadlessDevice device{40, 30, 1, {}};
    Renderer* renderer = &device.renderer();
};

TEST_F(RendererTest, DrawsTexturesAndColoursWhereAskedOnBlack) {
    GpuTextureId red = renderer->createTexture(solid(10, 10, RED));
    ASSERT_NE(red, 0u);
    renderer->beginFrame();
    drawQuad(*renderer, red, 5, 5, 10, 10, BlendMode::Normal);
    drawQuad(*renderer, 0, 30, 20, 5, 5, BlendMode::Normal, {0, 0, 255, 255});
    renderer->endFrame();

    Pixels shot = renderer->readPixels();
    ASSERT_EQ(shot.width, 40);
    ASSERT_EQ(shot.height, 30);
    for (auto [x, y] : {std::pair{5, 5}, {14, 14}, {10, 10}, {5, 14}}) {
        EXPECT_EQ(at(shot, x, y), RED) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{4, 4}, {15, 15}, {0, 0}, {4, 10}, {10, 15}, {39, 0}, {29, 19}}) {
        EXPECT_EQ(at(shot, x, y), BLACK) << x << "," << y;
    }
    EXPECT_EQ(at(shot, 32, 22), (Rgba{0, 0, 255, 255}));

    // The next frame starts black again.
    renderer->beginFrame();
    renderer->endFrame();
    EXPECT_EQ(at(renderer->readPixels(), 10, 10), BLACK);
}

TEST_F(RendererTest, ClipCutsTheDrawingAndAnEmptyClipShowsNothing) {
    GpuTextureId red = renderer->createTexture(solid(10, 10, RED));
    renderer->beginFrame();
    // SDL alone would take an empty rectangle for no clip at all and paint the whole square.
    renderer->setClip(PixelRect{20, 20, 0, 5});
    drawQuad(*renderer, red, 20, 5, 10, 10, BlendMode::Normal);
    renderer->setClip(PixelRect{8, 8, 4, 4});
    drawQuad(*renderer, red, 5, 5, 10, 10, BlendMode::Normal);
    renderer->endFrame();

    Pixels shot = renderer->readPixels();
    EXPECT_EQ(at(shot, 8, 8), RED);
    EXPECT_EQ(at(shot, 11, 11), RED);
    EXPECT_EQ(at(shot, 7, 10), BLACK);
    EXPECT_EQ(at(shot, 12, 10), BLACK);
    EXPECT_EQ(at(shot, 6, 6), BLACK);
    EXPECT_EQ(at(shot, 25, 10), BLACK);

    renderer->beginFrame();
    renderer->setClip(PixelRect{0, 0, 1, 1});
    renderer->setClip(std::nullopt);
    drawQuad(*renderer, red, 5, 5, 10, 10, BlendMode::Normal);
    renderer->endFrame();
    EXPECT_EQ(at(renderer->readPixels(), 6, 6), RED);
}

TEST_F(RendererTest, BlendModesMixHalfTransparentRedOverGreen) {
    struct Case {
        BlendMode blend;
        Rgba expected;
    };
    GpuTextureId green = renderer->createTexture(solid(4, 4, {0, 255, 0, 255}));
    GpuTextureId halfRed = renderer->createTexture(solid(4, 4, {255, 0, 0, 128}));
    for (Case c : {Case{BlendMode::None, RED}, Case{BlendMode::Normal, {128, 127, 0, 255}},
                   Case{BlendMode::Add, {128, 255, 0, 255}}}) {
        renderer->beginFrame();
        drawQuad(*renderer, green, 0, 0, 40, 30, BlendMode::Normal);
        drawQuad(*renderer, halfRed, 5, 5, 10, 10, c.blend);
        renderer->endFrame();
        Rgba got = at(renderer->readPixels(), 10, 10);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(got[k], c.expected[k], 2)
                << "blend " << static_cast<int>(c.blend) << " channel " << k;
        }
    }
}

TEST_F(RendererTest, RefusesPixelsThatDoNotMatchTheirSizeAndDrawsNothingForUnknownTextures) {
    Pixels shortRows = solid(4, 4, RED);
    shortRows.rgba.resize(20);
    EXPECT_EQ(renderer->createTexture(shortRows), 0u);
    EXPECT_EQ(renderer->createTexture(Pixels{}), 0u);

    GpuTextureId red = renderer->createTexture(solid(2, 2, RED));
    renderer->destroyTexture(red);
    renderer->beginFrame();
    drawQuad(*renderer, red, 0, 0, 40, 30, BlendMode::Normal);
    drawQuad(*renderer, 999, 0, 0, 40, 30, BlendMode::Normal);
    renderer->endFrame();
    EXPECT_EQ(at(renderer->readPixels(), 10, 10), BLACK);
}

std::filesystem::path freshTempDir(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("quillmarsh-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::vector<std::byte> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    std::transform(chars.begin(), chars.end(), bytes.begin(),
                   [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

TEST(HeadlessDevice, ClockMovesOnlyWhenTheGameSleeps) {
    HeadlessDevice device;
    EXPECT_EQ(device.screen().width, 320);
    EXPECT_EQ(device.screen().height, 480);
    EXPECT_EQ(device.nowMs(), 0);
    std::vector<InputEvent> events;
    device.pollEvents(events);
    device.renderer().beginFrame();
    device.renderer().endFrame();
    EXPECT_EQ(device.nowMs(), 0);
    device.sleepMs(16.5);
    device.sleepMs(1000.0 / 60);
    EXPECT_DOUBLE_EQ(device.nowMs(), 16.5 + 1000.0 / 60);
    double before = device.nowMs();
    device.sleepMs(-5);
    device.sleepMs(std::nan(""));
    EXPECT_EQ(device.nowMs(), before);
}

TEST(HeadlessDevice, PushedInputComesOutOfTheNextPollOnceInOrder) {
    HeadlessDevice device;
    InputEvent down{InputEvent::Kind::FingerDown, 0, {12, 34}};
    InputEvent back{InputEvent::Kind::BackDown, 0, {}};
    device.push(down);
    device.push(back);
    std::vector<InputEvent> events;
    device.pollEvents(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::FingerDown);
    EXPECT_EQ(events[0].position.x, 12);
    EXPECT_EQ(events[0].position.y, 34);
    EXPECT_EQ(events[1].kind, InputEvent::Kind::BackDown);
    events.clear();
    device.pollEvents(events);
    EXPECT_TRUE(events.empty());
}

TEST(HeadlessDevice, DecodesPngsExactlyAndRejectsWhatIsNotAPicture) {
    auto dir = freshTempDir("decode");
    Pixels original{
        3, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 1, 2, 3, 4, 250, 251, 252, 253, 9, 8, 7, 255}};
    std::string error;
    ASSERT_TRUE(savePng(original, dir / "small.png", error)) << error;
    std::vector<std::byte> png = readFile(dir / "small.png");

    HeadlessDevice device;
    std::optional<Pixels> decoded = device.decodePicture(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->rgba, original.rgba);

    std::vector<std::byte> garbage(64, std::byte{0x5a});
    std::vector<std::byte> truncated(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    for (const auto& bad : {garbage, truncated, std::vector<std::byte>{}}) {
        EXPECT_FALSE(device.decodePicture(bad)) << bad.size() << " bytes";
    }
    std::filesystem::remove_all(dir);
}

TEST(HeadlessDevice, LoadedPicturesKeepOnlyWhatShowsYetMeasureAndDrawAsWhole) {
    auto dir = freshTempDir("trim");
    // A red square on a large clear sheet, and a picture with no clear border at all.
    Pixels sheet = solid(40, 30, {0, 0, 0, 0});
    for (int y = 10; y < 14; ++y) {
        for (int x = 20; x < 24; ++x) {
            std::size_t i = (static_cast<std::size_t>(y) * 40 + static_cast<std::size_t>(x)) * 4;
            sheet.rgba[i] = 255;
            sheet.rgba[i + 3] = 255;
        }
    }
    std::string error;
    ASSERT_TRUE(savePng(sheet, dir / "prop.png", error)) << error;
    ASSERT_TRUE(savePng(solid(8, 8, RED), dir / "block.png", error)) << error;

    HeadlessDevice device;
    AssetManager assets(device, 1);
    assets.setSynchronous(true);
    bool loaded = false;
    assets.enqueue(dir);
    assets.loadQueue(
        [&](double progress) { loaded = progress == 1.0; },
        [](const std::string& file, const std::string& why) { ADD_FAILURE() << file << ": " << why; });
    assets.advance(8);
    ASSERT_TRUE(loaded);

    TexturePtr prop = assets.texture("prop");
    EXPECT_EQ(prop->width(), 40);
    EXPECT_EQ(prop->height(), 30);
    EXPECT_EQ(prop->gpu->width(), 8); // the square and a clear rim of two pixels
    EXPECT_EQ(prop->gpu->height(), 8);
    TexturePtr block = assets.texture("block");
    EXPECT_FALSE(block->trimmed());
    EXPECT_TRUE(block->gpu->opaque());
    EXPECT_FALSE(prop->gpu->opaque());

    // Drawn at (5, 7), the square lands where the whole sheet would put it.
    Image image(prop);
    Renderer& r = device.renderer();
    r.beginFrame();
    RenderContext ctx;
    ctx.renderer = &r;
    image.render(ctx, Matrix{1, 0, 0, 1, 5, 7}, 1);
    // An opaque picture faded to half still lets the black beneath show through.
    Image faded(block);
    faded.render(ctx, Matrix{1, 0, 0, 1, 50, 0}, 0.5f);
    r.endFrame();
    Pixels shot = r.readPixels();
    for (auto [x, y] : {std::pair{25, 17}, {28, 20}}) {
        EXPECT_EQ(at(shot, x, y), RED) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{24, 17}, {25, 16}, {29, 20}, {28, 21}}) {
        EXPECT_EQ(at(shot, x, y), BLACK) << x << "," << y;
    }
    EXPECT_NEAR(at(shot, 53, 3)[0], 128, 2);
    std::filesystem::remove_all(dir);
}

TEST(HeadlessDevice, ScreenshotWritesTheScreenAsAnOpaquePng) {
    auto dir = freshTempDir("shot");
    HeadlessDevice device{40, 30, 1, {}};
    Renderer& r = device.renderer();
    GpuTextureId half = r.createTexture(solid(10, 10, {255, 0, 0, 128}));
    r.beginFrame();
    drawQuad(r, half, 5, 5, 10, 10, BlendMode::None);
    r.endFrame();
    ASSERT_TRUE(device.screenshot(dir / "shot.png"));

    std::optional<Pixels> back = device.decodePicture(readFile(dir / "shot.png"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 40);
    EXPECT_EQ(back->height, 30);
    EXPECT_EQ(at(*back, 10, 10), RED);
    EXPECT_EQ(at(*back, 0, 0), BLACK);

    std::string error;
    EXPECT_FALSE(device.screenshot(dir / "missing" / "shot.png", error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}

TEST(HeadlessDevice, SilentChannelsPlayForTheSoundsLengthOnTheSteppedClock) {
    HeadlessDevice device;
    AudioOut& audio = device.audio();
    const std::array<std::byte, 4> someBytes{};
    SoundHandle click = audio.loadEffect(someBytes);
    ASSERT_NE(click, 0u);
    EXPECT_EQ(audio.loadEffect(std::filesystem::path("/nonexistent/click.ogg")), 0u);
    EXPECT_EQ(audio.playEffect(click + 100, 1, 0, 0), -1);

    int once = audio.playEffect(click, 1, 0, 0);
    int cut = audio.playEffect(click, 1, -1, 100);
    int twice = audio.playEffect(click, 1, 1, 0);
    int endless = audio.playEffect(click, 1, -1, 0);
    ASSERT_GE(once, 0);
    EXPECT_NE(once, cut);
    EXPECT_NE(cut, twice);
    EXPECT_NE(twice, endless);

    device.sleepMs(99);
    EXPECT_TRUE(audio.isEffectPlaying(cut));
    device.sleepMs(1);
    EXPECT_FALSE(audio.isEffectPlaying(cut));
    device.sleepMs(399);
    EXPECT_TRUE(audio.isEffectPlaying(once));
    device.sleepMs(1);
    EXPECT_FALSE(audio.isEffectPlaying(once));
    EXPECT_TRUE(audio.isEffectPlaying(twice));
    device.sleepMs(500);
    EXPECT_FALSE(audio.isEffectPlaying(twice));

    device.sleepMs(60'000);
    EXPECT_TRUE(audio.isEffectPlaying(endless));
    audio.stopEffect(endless);
    EXPECT_FALSE(audio.isEffectPlaying(endless));

    int again = audio.playEffect(click, 1, -1, 0);
    audio.release(click);
    EXPECT_FALSE(audio.isEffectPlaying(again));
    EXPECT_EQ(audio.playEffect(click, 1, 0, 0), -1);
    EXPECT_FALSE(audio.isEffectPlaying(-1));
    EXPECT_FALSE(audio.isEffectPlaying(HeadlessAudio::CHANNELS));
}

TEST(HeadlessDevice, RecordsOpenedAddressesAndQuitsOnlyWhenAsked) {
    HeadlessDevice device{320, 480, 42, "/somewhere"};
    EXPECT_EQ(device.seed(), 42u);
    EXPECT_EQ(device.appFolder(), std::filesystem::path("/somewhere"));
    device.openUrl("https://example.org/a");
    device.openUrl("file:///b.html");
    EXPECT_EQ(device.takeOpenedUrls(), (std::vector<std::string>{"https://example.org/a", "file:///b.html"}));
    EXPECT_TRUE(device.takeOpenedUrls().empty());
    EXPECT_FALSE(device.quitRequested());
    device.quit();
    EXPECT_TRUE(device.quitRequested());
}

} // namespace
} // namespace qm
