/*
 * Checks the display tree, signals, touches, widgets and drawing by what a caller can observe. The
 * tree tests build bare nodes and ask for child order, stored values or the object under a point.
 * Touch and button tests push events into the fixture's device and let steps() carry them to the
 * handlers. The drawing tests read pixels back; the last one renders its scene itself through a
 * counting wrapper, so that it can compare both the picture and the number of draws.
 */
#include "engine/Display.h"

#include "Fixture.h"
#include "engine/Signal.h"
#include "engine/Widgets.h"

#include <gtest/gtest.h>

using namespace qm;

namespace {

std::shared_ptr<Quad> quadAt(float x, float y, float w, float h) {
    auto q = make<Quad>(w, h);
    q->setPosition(x, y);
    return q;
}

// Lists the children first to last as raw pointers, so the tests compare identity; the shared
// pointers held by the tree keep them valid.
std::vector<DisplayObject*> order(const Container& c) {
    std::vector<DisplayObject*> out;
    for (const auto& child : c.children()) {
        out.push_back(child.get());
    }
    return out;
}

} // namespace

TEST(Display, InsertingPutsBelowAndMovingTakesOutFirst) {
    auto root = make<Container>();
    auto a = make<Quad>(1, 1), b = make<Quad>(1, 1), c = make<Quad>(1, 1), d = make<Quad>(1, 1);
    root->addChild(a), root->addChild(b), root->addChild(c);
    root->addChildAt(d, 1); // new: directly below b
    EXPECT_EQ(order(*root), (std::vector<DisplayObject*>{a.get(), d.get(), b.get(), c.get()}));
    // From a, d, b, c, taking a out leaves d, b, c, and index 2 of that is just after b. Counting
    // the index before the removal would give d, a, b, c instead.
    root->setChildIndex(a, 2); // moved: taken out, then inserted at 2
    EXPECT_EQ(order(*root), (std::vector<DisplayObject*>{d.get(), b.get(), a.get(), c.get()}));
    // Moved by the container's own entry, which the move takes out: every child keeps its parent.
    root->setChildIndex(root->childAt(0), 3);
    // With d out, b, a, c remain, so index 3 is the end of the list and still a valid place.
    EXPECT_EQ(order(*root), (std::vector<DisplayObject*>{b.get(), a.get(), c.get(), d.get()}));
    for (const auto& child : root->children()) {
        EXPECT_EQ(child->parent(), root.get());
    }
}

TEST(Display, RotationWrapsToAHalfTurnAndOpacityIsClamped) {
    auto q = make<Quad>(1, 1);
    struct Case {
        float in, out;
    };
    // The kept range is above -180 up to and including 180: 270 - 360 = -90, 540 - 360 = 180, -450
    // + 360 = -90, and -180 itself becomes 180.
    for (Case c :
         {Case{270, -90}, Case{-180, 180}, Case{180, 180}, Case{540, 180}, Case{-450, -90}, Case{30, 30}}) {
        q->setRotation(c.in);
        EXPECT_FLOAT_EQ(q->rotation(), c.out) << c.in;
    }
    q->setAlpha(1.5f);
    EXPECT_EQ(q->alpha(), 1);
    q->setAlpha(-1);
    EXPECT_EQ(q->alpha(), 0);
}

TEST(Display, HitTestingIgnoresOpacityButNotHidingOrClips) {
    auto root = make<Container>();
    auto clipped = make<Container>();
    clipped->setClipRect(Rect{0, 0, 50, 50});
    auto inside = quadAt(0, 0, 100, 100);
    inside->setAlpha(0);
    clipped->addChild(inside);
    root->addChild(clipped);
    EXPECT_EQ(root->hitTest({10, 10}), inside.get()) << "opacity 0 still takes touches";
    // (70, 70) lies inside the 100 by 100 quad, so only the 50 by 50 clip can turn it away. The
    // containers do not take the touch themselves, hence null.
    EXPECT_EQ(root->hitTest({70, 70}), nullptr) << "outside the clip";
    inside->setVisible(false);
    EXPECT_EQ(root->hitTest({10, 10}), nullptr);
    // Shown again before touch is switched off, so that the next miss can only come from
    // setTouchable.
    inside->setVisible(true);
    inside->setTouchable(false);
    EXPECT_EQ(root->hitTest({10, 10}), nullptr);
}

TEST(Display, AHotspotTakesTapsExactlyOverItsRectangle) {
    auto root = make<Container>();
    auto door = make<Container>();
    door->setScaleX(2); // a door stretched to a wider screen
    auto spot = quadAt(45, 152, 30, 35);
    door->addChild(spot);
    root->addChild(door);
    // Doubling x puts the spot at 90 to 150 across, while down it stays at 152 to 187. The left
    // and top edges belong to it, the right and bottom ones do not: 90 hits, 150 and 187 miss.
    EXPECT_EQ(root->hitTest({90, 152}), spot.get());
    EXPECT_EQ(root->hitTest({149.9f, 186.9f}), spot.get());
    EXPECT_EQ(root->hitTest({89.9f, 160}), nullptr);
    EXPECT_EQ(root->hitTest({150, 160}), nullptr);
    EXPECT_EQ(root->hitTest({100, 187}), nullptr);
}

TEST(Text, DoorNumbersShowAsThreeDigits) {
    // The cases stand on both sides of each change in length: 9 takes two zeros, 10 and 99 take
    // one, 100 none.
    for (auto [n, shown] : {std::pair{1, "001"}, {9, "009"}, {10, "010"}, {99, "099"}, {100, "100"}}) {
        EXPECT_EQ(threeDigits(n), shown) << n;
    }
}

TEST(Signal, ListenersMayRemoveThemselvesAndOnceRunsOnce) {
    Signal<int> s;
    int once = 0, always = 0, late = 0;
    s.addOnce([&](int) { ++once; });
    // This listener adds another on every dispatch. The first dispatch adds one that stays silent;
    // the second runs that one, making `late` 1, and adds a further one that has to wait in turn.
    s.add([&](int) {
        ++always;
        s.add([&](int) { ++late; }); // added during dispatch: heard next time
    });
    s.dispatch(1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 1);
    EXPECT_EQ(late, 0);
    s.dispatch(2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    EXPECT_EQ(late, 1);

    Signal<> clear;
    int after = 0;
    // Removal works at once, unlike adding: the second listener was registered when the dispatch
    // began, yet must not run after the first has cleared the list.
    clear.add([&] { clear.removeAll(); });
    clear.add([&] { ++after; });
    clear.dispatch();
    EXPECT_EQ(after, 0) << "removed during the dispatch";
}

TEST(Touches, ATouchStaysWithItsTargetWhichMayGoMidTouch) {
    EngineFixture f;
    auto spot = quadAt(10, 10, 50, 50);
    std::vector<TouchPhase> seen;
    spot->setTouchHandler([&](const TouchEvent& e) { seen.push_back(e.touch.phase); });
    f.engine.stage().addChild(spot);
    // One event to a step, so each phase is handled before the test goes on and can change the
    // tree in between.
    auto push = [&](InputEvent::Kind k, float x, float y) {
        InputEvent e;
        e.kind = k;
        e.position = {x, y};
        f.device.push(e);
        f.steps(1);
    };
    push(InputEvent::Kind::FingerDown, 20, 20);
    push(InputEvent::Kind::FingerMove, 200, 200); // off the object: still its touch
    push(InputEvent::Kind::FingerUp, 200, 200);
    EXPECT_EQ(seen, (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));

    seen.clear();
    push(InputEvent::Kind::FingerDown, 20, 20);
    // Both owners let go: the stage here, the test's own pointer on the next line. The later move
    // and lift must then reach nobody, leaving Began as the only phase seen.
    spot->removeFromParent();
    spot.reset(); // the object goes while the finger is down
    push(InputEvent::Kind::FingerMove, 30, 30);
    push(InputEvent::Kind::FingerUp, 30, 30);
    EXPECT_EQ(seen, (std::vector{TouchPhase::Began}));
}

TEST(Touches, AHandlerMayDisposeItsOwnObject) {
    EngineFixture f;
    auto parent = make<Container>();
    auto spot = quadAt(0, 0, 50, 50);
    parent->addChild(spot);
    f.engine.stage().addChild(parent);
    int parentHeard = 0;
    parent->setTouchHandler([&](const TouchEvent&) { ++parentHeard; });
    // Captured by reference, so reset() drops the test's own pointer and not a copy. With the
    // parent's reference gone too, the object loses these owners while its handler is still
    // running.
    spot->setTouchHandler([&](const TouchEvent&) {
        parent->removeChildren();
        spot.reset();
    });
    InputEvent e;
    e.kind = InputEvent::Kind::FingerDown;
    e.position = {5, 5};
    f.device.push(e);
    f.steps(1);
    EXPECT_EQ(parentHeard, 1) << "the touch bubbles along the chain fixed when it began";
}

TEST(Widgets, ButtonTriggersOnlyWhenReleasedOverItAndEnabled) {
    EngineFixture f;
    // At scale 1 the 40 by 20 pixel texture makes a button of 40 by 20 points at the origin: (10,
    // 10) and (12, 12) are on it, (100, 100) is well off.
    auto tex = Texture::whole(
        std::make_shared<GpuTexture>(
            f.device.renderer(), Pixels{40, 20, std::vector<std::uint8_t>(std::size_t{40} * 20 * 4, 255)}),
        1);
    auto button = make<Button>(tex, tex);
    f.engine.stage().addChild(button);
    int fired = 0;
    button->onTriggered([&] { ++fired; });
    // All three events go into a single step and must be handled in order. The lift reuses `e`, so
    // it happens at `up`, where the move ended.
    auto tap = [&](Point down, Point up) {
        InputEvent e;
        e.kind = InputEvent::Kind::FingerDown, e.position = down;
        f.device.push(e);
        e.kind = InputEvent::Kind::FingerMove, e.position = up;
        f.device.push(e);
        e.kind = InputEvent::Kind::FingerUp;
        f.device.push(e);
        f.steps(1);
    };
    tap({10, 10}, {12, 12});
    EXPECT_EQ(fired, 1);
    tap({10, 10}, {100, 100});
    EXPECT_EQ(fired, 1) << "released away from it";
    button->setEnabled(false);
    tap({10, 10}, {12, 12});
    EXPECT_EQ(fired, 1) << "disabled";
}

TEST(Drawing, QuarterTurnedAndMirroredPicturesDrawTurned) {
    EngineFixture f;
    // Two pixels, red then green, drawn 10 points a pixel.
    Pixels two{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}};
    auto tex = Texture::whole(std::make_shared<GpuTexture>(f.device.renderer(), two), 0.1f);
    auto picture = make<Image>(tex);
    picture->setPosition(100, 100);
    f.engine.stage().addChild(picture);
    // Draws a fresh frame, then classifies one pixel; stage points are used directly as pixel
    // coordinates. Red is tested first, and a black background gives "none".
    auto colourAt = [&](int x, int y) {
        f.engine.render(true);
        Pixels shot = f.device.renderer().readPixels();
        auto i = static_cast<std::size_t>(y * shot.width + x) * 4;
        return std::string(shot.rgba[i] > 128 ? "red" : shot.rgba[i + 1] > 128 ? "green" : "none");
    };
    struct Case {
        float rotation{}, scaleX{};
        Point first, second; // where the red and the green pixel land
    };
    // The points are the centres of the 10 by 10 blocks, clear of blended edges. The picture
    // mirrors first and then turns about its top left corner. For 90 and -1, red's centre (5, 5)
    // goes to (-5, 5), then to (-5, -5), which is (95, 95) on the stage; turning first would end
    // at (105, 105).
    for (const Case& c : {Case{0, 1, {105, 105}, {115, 105}}, Case{90, 1, {95, 105}, {95, 115}},
                          Case{-90, 1, {105, 95}, {105, 85}}, Case{180, 1, {95, 95}, {85, 95}},
                          Case{0, -1, {95, 105}, {85, 105}}, Case{90, -1, {95, 95}, {95, 85}}}) {
        picture->setRotation(c.rotation);
        picture->setScaleX(c.scaleX);
        EXPECT_EQ(colourAt(static_cast<int>(c.first.x), static_cast<int>(c.first.y)), "red")
            << c.rotation << " " << c.scaleX;
        EXPECT_EQ(colourAt(static_cast<int>(c.second.x), static_cast<int>(c.second.y)), "green")
            << c.rotation << " " << c.scaleX;
    }
}

namespace {

/// The headless renderer, counting what is drawn and how often a kept picture is drawn into.
class CountingRenderer final : public Renderer {
public:
    // Holds only a reference, so the inner renderer must outlive this one.
    explicit CountingRenderer(Renderer& inner) : _inner(inner) {}
    int draws = 0;        // onto the screen
    int pictureDraws = 0; // into kept pictures

    GpuTextureId createTexture(const Pixels& pixels) override { return _inner.createTexture(pixels); }
    void destroyTexture(GpuTextureId id) override { _inner.destroyTexture(id); }
    void beginFrame() override { _inner.beginFrame(); }
    void setClip(const std::optional<PixelRect>& clip) override { _inner.setClip(clip); }
    void drawTriangles(GpuTextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendMode blend) override {
        // Counts calls, not visible results: a draw that the inner renderer skips is counted too.
        ++(_inPicture ? pictureDraws : draws);
        _inner.drawTriangles(texture, vertices, indices, blend);
    }
    void endFrame() override { _inner.endFrame(); }
    Pixels readPixels() override { return _inner.readPixels(); }
    GpuTextureId createTarget(int width, int height) override { return _inner.createTarget(width, height); }
    void setTarget(GpuTextureId target) override {
        // Target 0 is the screen; any other id is a kept picture.
        _inPicture = target != 0;
        _inner.setTarget(target);
    }
    bool targetsMatchScreen() override { return _inner.targetsMatchScreen(); }

private:
    Renderer& _inner;
    bool _inPicture = false;
};

} // namespace

TEST(Drawing, AStillGroupIsDrawnOnceIntoAPictureAndAgainOnlyWhenOneOfItChanges) {
    EngineFixture f;
    // Declared before the scene, so it is still there when the scene, which may hold pictures made
    // through it, is destroyed.
    CountingRenderer counting(f.device.renderer());
    // An opaque floor, a see-through pane and a clipped box over it, then a dot that reaches past the floor.
    Container scene;
    // The floor covers 10 to 110 across and 10 to 90 down. The box's child would reach x 100, but
    // its clip ends it at 75. The dot runs to (130, 110), beyond the floor's right and bottom
    // edges, so it cannot join the picture.
    auto floor = quadAt(10, 10, 100, 80);
    floor->setColor(0x336699);
    auto pane = quadAt(20, 20, 50, 40);
    pane->setColor(0xFFCC00);
    pane->setAlpha(0.5f);
    auto box = make<Container>();
    box->setPosition(60, 30);
    box->setClipRect(Rect{0, 0, 15, 15});
    box->addChild(quadAt(0, 0, 40, 40));
    auto dot = quadAt(100, 80, 30, 30);
    dot->setColor(0xFF0000);
    for (const DisplayPtr& o : std::initializer_list<DisplayPtr>{floor, pane, box, dot}) {
        scene.addChild(o);
    }
    std::uint64_t drawn = 0;
    // Draws one frame and returns its pixels, with both counters restarted. Without `keep` it
    // gives the plain drawing to compare against.
    auto frame = [&](bool keep) {
        counting.draws = counting.pictureDraws = 0;
        counting.beginFrame();
        RenderContext ctx;
        ctx.renderer = &counting;
        // Asked after beginFrame, which is where SdlRenderer works out the answer.
        ctx.keepPictures = keep && counting.targetsMatchScreen();
        ctx.drawnRevision = drawn;
        ctx.screen = {0, 0, 320, 480};
        // The context already has the previous value, so the scene can tell what changed since the
        // last keeping frame. Plain frames leave `drawn` alone: a reference shot taken after a
        // change does not make that change count as settled.
        if (keep) {
            drawn = DisplayObject::revision();
        }
        scene.render(ctx, Matrix{}, 1);
        // Lifts whatever clip the box left set.
        counting.setClip(std::nullopt);
        counting.endFrame();
        return counting.readPixels();
    };
    ASSERT_TRUE(counting.targetsMatchScreen());
    Pixels direct = frame(false);

    frame(true); // first seen: drawn as usual
    EXPECT_EQ(counting.pictureDraws, 0);
    EXPECT_EQ(frame(true).rgba, direct.rgba);
    EXPECT_EQ(counting.pictureDraws, 3); // the floor, the pane and the box; the dot reaches out
    EXPECT_EQ(counting.draws, 2);        // the picture and the dot
    EXPECT_EQ(frame(true).rgba, direct.rgba);
    EXPECT_EQ(counting.pictureDraws, 0);
    EXPECT_EQ(counting.draws, 2);

    // A change in the group: the changed part is drawn as usual until it has stood still for a frame.
    box->childAt(0)->setX(5);
    Pixels moved = frame(false);
    // The reference shot did not advance `drawn`, so the box still counts as changed and only the
    // two parts below it go into the picture. One frame later it has stood still and all three are
    // drawn in; after that the picture is reused.
    EXPECT_EQ(frame(true).rgba, moved.rgba);
    EXPECT_EQ(counting.pictureDraws, 2); // the floor and the pane
    EXPECT_EQ(frame(true).rgba, moved.rgba);
    EXPECT_EQ(counting.pictureDraws, 3);
    EXPECT_EQ(frame(true).rgba, moved.rgba);
    EXPECT_EQ(counting.pictureDraws, 0);

    // A faded floor lets what is beneath show: nothing is kept.
    floor->setAlpha(0.5f);
    Pixels faded = frame(false);
    // Lets the change of opacity settle first, so that zero picture draws on the next frame come
    // from the see-through floor and not from the recent change. The four screen draws are floor,
    // pane, box and dot.
    frame(true);
    EXPECT_EQ(frame(true).rgba, faded.rgba);
    EXPECT_EQ(counting.pictureDraws, 0);
    EXPECT_EQ(counting.draws, 4);

    // What hangs off the screen shows nowhere: a dot half off its edge, over the floor's part on it, is
    // kept with the rest.
    floor->setAlpha(1);
    floor->setPosition(0, 0);
    // The dot spans -20 to 10 across and 10 to 40 down. Its part on the screen, 0 to 10, lies
    // within the floor, which now starts at the corner.
    dot->setPosition(-20, 10);
    Pixels edge = frame(false);
    // Gives the moved parts time to count as still and be drawn into the picture, so that the
    // frame measured below only reuses it.
    for (int settle = 0; settle < 3; ++settle) {
        frame(true);
    }
    EXPECT_EQ(frame(true).rgba, edge.rgba);
    EXPECT_EQ(counting.draws, 1); // the picture alone
}
