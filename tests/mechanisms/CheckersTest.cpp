/*
 * Exercises the small state machines that door puzzles are built from: code windows, dials, staged
 * checks, swipes, shakes, tilts, timers and dragged pieces. The plain ones are fed values by
 * direct calls and judged by what each call returns. Those that live in time run on an
 * `EngineFixture`, where `steps` advances frames at about sixty a second and input pushed to its
 * device arrives during a step. Touches skip the device: helpers build the events by hand and pass
 * them to `handle`. Most objects carry state from one assertion to the next, so the order of lines
 * within a test matters.
 */
#include "levels/mechanisms/Checkers.h"

#include "../engine/Fixture.h"
#include "levels/mechanisms/Drags.h"
#include "levels/mechanisms/Motion.h"
#include "levels/mechanisms/Pacing.h"

#include <gtest/gtest.h>

using namespace qm;

TEST(TapSequenceWindow, AnyTapsThenTheCodeOpenAndAWrongTapMidwayDoesNot) {
    const std::vector<int> code{2, 4, 5, 7, 1, 4, 3, 5};
    TapSequenceWindow<int> w(code);
    // The stray 2 is also the code's first digit, so the window must drop it and still match when
    // the real code follows.
    for (int x : {9, 9, 2}) {
        EXPECT_FALSE(w.push(x));
    }
    bool last = false;
    for (int x : code) {
        last = w.push(x);
    }
    EXPECT_TRUE(last);

    // One wrong digit in fourth place spoils that entry, but leaves nothing behind to undo. The
    // code typed again at once must report true at its eighth digit and at no earlier one.
    TapSequenceWindow<int> slip(code);
    std::vector<int> wrong = code;
    wrong[3] = 0;
    for (int x : wrong) {
        EXPECT_FALSE(slip.push(x));
    }
    for (std::size_t i = 0; i < code.size(); ++i) {
        EXPECT_EQ(slip.push(code[i]), i + 1 == code.size()) << "entered again right afterwards";
    }
}

TEST(TapSequenceWindow, ACyclicCodeOpensFromAnyStart) {
    // With the cyclic flag any rotation matches: this run enters 5 6 7 0 1 2 3 4. The order must
    // still hold round the ring, so 1 0 2 3 and so on, with two neighbours swapped, is refused.
    TapSequenceWindow<int> w({0, 1, 2, 3, 4, 5, 6, 7}, true);
    bool last = false;
    for (int i = 0; i < 8; ++i) {
        last = w.push((i + 5) % 8);
    }
    EXPECT_TRUE(last);
    w.clear();
    for (int x : {1, 0, 2, 3, 4, 5, 6, 7}) {
        last = w.push(x);
    }
    EXPECT_FALSE(last);
}

TEST(StepDial, AnglesTurnForwardAndWrapPastTheLimit) {
    struct Case {
        double step;
        std::vector<int> angles;
    };
    // Angles are cut to whole degrees before the wrap. Step 5 of seven is 257.14 and stays 257;
    // step 6 is 308.57, cut to 308, and less 360 gives -52, where rounding after the wrap would
    // give -51. In the eighths, 225 stays as it is and 270 becomes -90.
    for (const Case& c : {Case{45, {0, 45, 90, 135, 180, 225, -90, -45, 0}},
                          Case{360.0 / 7, {0, 51, 102, 154, 205, 257, -52, 0}}}) {
        // Rounded because 360 divided by a fractional step may fall just under the whole number.
        // Each list ends with step 0 once more, which the modulo below brings about.
        int steps = static_cast<int>(std::lround(360 / c.step));
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            EXPECT_EQ(StepDial::angle(static_cast<int>(i) % steps, c.step), c.angles[i])
                << c.step << " #" << i;
        }
    }
}

TEST(StepDial, QuickTapsDuringATurnStillTurnItForward) {
    EngineFixture f;
    Scope scope;
    auto dial = make<Quad>(30, 30);
    // Taps two frames apart: each new turn starts from wherever the last one had got to. Unwrapped, the
    // drawn angle must only ever grow, past the limit and back round to upright too.
    TapCycle counter({8}, {0}, {0});
    float unwrapped = 0, last = 0;
    auto follow = [&] {
        float delta = dial->rotation() - last;
        // Takes out whole turns, so a wrap in the reading is not mistaken for a turn back: from
        // 179 to -179 is -358, which becomes +2. This holds as long as a frame turns the dial by
        // less than half a turn.
        delta -= 360 * std::round(delta / 360);
        EXPECT_GE(delta, 0) << "turned back at " << dial->rotation();
        unwrapped += delta;
        last = dial->rotation();
    };
    for (int tap = 0; tap < 8; ++tap) {
        int angle = StepDial::angle(counter.step(0), 45);
        // The target is worked out from the angle drawn at this moment, not from the angle the
        // previous tap was heading for.
        scope.tween(dial, 0.3)
            .to(Prop::Rotation, StepDial::forwardFrom(dial->rotation(), static_cast<float>(angle)))
            .ease(Ease::QuadOut);
        // A turn of 0.3 s takes about 18 frames, so two frames cut it short, while 40 after the
        // last tap let it finish and come to rest at exactly 0.
        for (int frame = 0; frame < (tap == 7 ? 40 : 2); ++frame) {
            f.steps(1);
            follow();
        }
    }
    EXPECT_EQ(dial->rotation(), 0);
    EXPECT_NEAR(unwrapped, 360, 0.01) << "one whole turn, forward";

    struct Case {
        float current, angle, target;
    };
    // The target is the given angle, plus a full turn when it lies behind the current one: from
    // 110, -90 would turn back, so it becomes 270. From -135 it is already ahead and stays -90,
    // and an angle already reached asks for no turn.
    for (const Case& c : {Case{0, 45, 45}, Case{45, 45, 45}, Case{110, -90, 270}, Case{-135, -90, -90},
                          Case{-20, 0, 0}, Case{170, -90, 270}}) {
        EXPECT_EQ(StepDial::forwardFrom(c.current, c.angle), c.target) << c.current << " to " << c.angle;
    }
}

TEST(TapCycle, DigitsWrapAndTheTargetIsCheckedAfterEveryTap) {
    // The lists are the number of values in each place, the starting values and the target. The
    // first place runs 8, 9, 0, and the second has to go from 0 to 1.
    TapCycle digits({10, 10}, {8, 0}, {0, 1});
    digits.step(1);
    EXPECT_FALSE(digits.solved());
    EXPECT_EQ(digits.step(0), 9);
    EXPECT_EQ(digits.step(0), 0);
    EXPECT_TRUE(digits.solved());
}

TEST(ImageStack, ShowsTheTopThenRunsFromTheFirst) {
    EngineFixture f;
    std::vector<std::shared_ptr<Image>> images;
    images.reserve(6);
    for (int i = 0; i < 6; ++i) {
        images.push_back(make<Image>(nullptr));
    }
    ImageStack stack(images);
    // The last image lies on top and shows first, so the first tap wraps to index 0 instead of
    // moving on from it.
    EXPECT_EQ(stack.index(), 5);
    EXPECT_EQ(images[5]->alpha(), 1);
    EXPECT_EQ(stack.next(), 0);
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(stack.next(), i);
    }
    EXPECT_EQ(stack.next(), 0) << "the seventh tap";
    EXPECT_EQ(images[0]->alpha(), 1);
    EXPECT_EQ(images[5]->alpha(), 0);
}

TEST(StagedConfirmAndOrderedSteps, AMissStartsAgainFromTheFirst) {
    using SC = StagedConfirm<int>;
    SC stages({1, 2, 3});
    EXPECT_EQ(stages.check(1), SC::Result::Advanced);
    EXPECT_EQ(stages.check(2), SC::Result::Advanced);
    EXPECT_EQ(stages.check(9), SC::Result::Missed);
    EXPECT_EQ(stages.step(), 0u);
    // After the miss both earlier stages must be passed again before 3 can solve it.
    stages.check(1), stages.check(2);
    EXPECT_EQ(stages.check(3), SC::Result::Solved);

    SC keeping({1, 2, 3}, SC::OnMiss::Keep);
    keeping.check(1);
    EXPECT_EQ(keeping.check(3), SC::Result::Missed) << "a later stage shown too early";
    EXPECT_EQ(keeping.step(), 1u) << "a miss keeps the stage reached";
    EXPECT_EQ(keeping.check(2), SC::Result::Advanced);
    EXPECT_EQ(keeping.check(3), SC::Result::Solved);

    using OS = OrderedSteps<char>;
    OS steps({'R', 'U', 'D'});
    EXPECT_EQ(steps.input('R'), OS::Result::Right);
    EXPECT_EQ(steps.input('D'), OS::Result::Wrong);
    // Had the wrong D kept the place reached, U would be due here and this R would be wrong.
    EXPECT_EQ(steps.input('R'), OS::Result::Right);
    EXPECT_EQ(steps.input('U'), OS::Result::Right);
    EXPECT_EQ(steps.input('D'), OS::Result::Done);
}

namespace {

/// Feeds one touch of a path to a swipe detector.
std::optional<SwipeDetector::Direction> swipe(SwipeDetector& d, const std::vector<Point>& path) {
    auto space = make<Quad>(320, 430);
    std::optional<SwipeDetector::Direction> seen;
    for (std::size_t i = 0; i < path.size(); ++i) {
        Touch t;
        // No end of touch is sent. The detector is used for several paths, so a new Began alone
        // must make it ready for the next swipe.
        t.phase = i == 0 ? TouchPhase::Began : TouchPhase::Moved;
        t.global = path[i];
        TouchEvent e{t, space.get(), space.get()};
        if (auto dir = d.handle(e, *space)) {
            EXPECT_FALSE(seen) << "a touch makes one swipe";
            seen = dir;
        }
    }
    return seen;
}

} // namespace

TEST(SwipeDetector, CountsPastSeventyPointsOnceATouchInTheDoorsOrder) {
    using D = SwipeDetector::Direction;
    SwipeDetector d;
    EXPECT_EQ(swipe(d, {{100, 100}, {170, 100}}), std::nullopt) << "exactly 70 is no swipe";
    EXPECT_EQ(swipe(d, {{100, 100}, {171, 100}}), D::Right);
    EXPECT_EQ(swipe(d, {{100, 100}, {180, 100}, {180, 180}}), D::Right) << "then down: still one, right";
    // Both left and up travel 100 points here, so the order of the tests decides. The default
    // tries left before up; the detector below is given the opposite order.
    EXPECT_EQ(swipe(d, {{200, 200}, {100, 100}}), D::Left) << "a diagonal: the first test that holds";
    SwipeDetector upFirst({D::Up, D::Left});
    EXPECT_EQ(swipe(upFirst, {{200, 200}, {100, 100}}), D::Up);
}

TEST(ShakeDetector, TwoReadingsAboveTheLimitCountSignIncluded) {
    struct Case {
        Acceleration a;
        bool counts{};
    };
    // Two of the three axes must be over a limit that lies between 0.79 and 0.81. Strong negative
    // readings do not count, however large.
    for (const Case& c :
         {Case{{0.81f, 0, 0.85f}, true}, Case{{0.81f, 0.79f, 0.5f}, false}, Case{{-0.9f, -0.9f, 0}, false},
          Case{{1, 1, 1}, true}, Case{{0, 0.9f, 0.9f}, true}}) {
        EXPECT_EQ(ShakeDetector::counts(c.a), c.counts) << c.a.x << " " << c.a.y << " " << c.a.z;
    }
    ShakeDetector four(4);
    // The calm sample has one axis at 1, as a phone lying still does, and one axis is not enough.
    Acceleration strong{1, 1, 1}, calm{0, 0, 1};
    EXPECT_FALSE(four.sample(strong));
    EXPECT_FALSE(four.sample(calm));
    EXPECT_FALSE(four.sample(strong));
    EXPECT_FALSE(four.sample(strong));
    EXPECT_TRUE(four.sample(strong)) << "the fourth counted sample, whenever it comes";
    EXPECT_FALSE(four.sample(strong)) << "one after it changes nothing";
    // The limit itself is not upside down: -0.9 on both axes fails, and a slight change of x to
    // -0.91 passes.
    EXPECT_FALSE(isUpsideDown(-0.9f, -0.9f));
    EXPECT_TRUE(isUpsideDown(-0.91f, -0.9f));
}

TEST(Pacing, StrokesCountPastTheirDistanceAndChargesStayInBounds) {
    // The area spans x 240 to 285 and y 145 to 210. It binds just the start of a stroke: the one
    // that counts ends at x 331, well outside.
    StrokeCounter strokes(80, Rect{240, 145, 45, 65});
    strokes.began({250, 150}, true);
    EXPECT_FALSE(strokes.moved({330, 150})) << "80 points is not enough";
    EXPECT_TRUE(strokes.moved({331, 150}));
    EXPECT_FALSE(strokes.moved({400, 150})) << "one stroke a touch";
    strokes.began({100, 100}, true);
    EXPECT_FALSE(strokes.moved({300, 300})) << "began outside the area";
    strokes.began({250, 150}, false);
    EXPECT_FALSE(strokes.moved({350, 150})) << "without the tool";
    EXPECT_EQ(strokes.strokes(), 1);

    // The arguments are the start value, the change per held step, the change per released step,
    // and the two bounds. 1 / 0.0055 is 181.8, so the charge reaches 0 at about the 182nd step;
    // the tolerance covers that last uncounted step and float rounding.
    HoldCharge worn(1, -0.0055f, 0.015f, 0, 1);
    int frames = 0;
    while (worn.step(true) > 0) {
        ++frames;
    }
    EXPECT_NEAR(frames, 182, 1);

    // A hundred held steps add 100, and ten released ones take off 2 each, leaving 80.
    HoldCharge channel(0, 1, -2, 0, 180);
    for (int i = 0; i < 100; ++i) {
        channel.step(true);
    }
    for (int i = 0; i < 10; ++i) {
        channel.step(false);
    }
    EXPECT_EQ(channel.value(), 80);
}

TEST(TimeoutLoop, StartingTwiceLeavesOneTimerAndStopEndsIt) {
    // Locals are destroyed in reverse order, so the loop and its scope go before the engine that
    // drives them.
    EngineFixture f;
    Scope scope;
    int ticks = 0;
    TimeoutLoop loop(scope, 500ms, [&] { ++ticks; });
    loop.start();
    loop.start();
    f.steps(61); // just over a second
    // A second timer left running by the repeated start would make this 4.
    EXPECT_EQ(ticks, 2);
    loop.stop();
    loop.stop();
    f.steps(120);
    EXPECT_EQ(ticks, 2);
    // The timer of the first start must be gone: 31 frames are just over half a second, enough for
    // one tick from one timer.
    loop.start();
    loop.stop();
    loop.start();
    f.steps(31);
    EXPECT_EQ(ticks, 3);
}

TEST(ShakeListener, CallsBackOnceAtTheCountAndStartsAfreshEachTime) {
    EngineFixture f;
    Scope scope;
    // One call is one sample on all three axes, delivered by stepping a single frame. A strength
    // of 1 counts as a shake and 0.5 does not.
    auto shake = [&f](float strength) {
        InputEvent e;
        e.kind = InputEvent::Kind::Accelerometer;
        e.ax = e.ay = e.az = strength;
        f.device.push(e);
        f.steps(1);
    };
    ShakeListener listener(2);
    int shakes = 0;
    listener.listen(scope, [&] { ++shakes; });
    shake(1);
    shake(0.5f);
    EXPECT_EQ(shakes, 0) << "a calm sample does not count";
    shake(1);
    EXPECT_EQ(shakes, 1);
    EXPECT_FALSE(listener.listening());
    shake(1);
    shake(1);
    EXPECT_EQ(shakes, 1) << "it stopped reading at the shake";

    // This callback does not get to run: one counted sample is followed by a stop, which drops
    // both the count and the callback.
    listener.listen(scope, [&] {
        ++shakes;
        listener.listen(scope, [&] { shakes += 10; }); // listening again from the call back
    });
    shake(1);
    listener.stop();
    listener.listen(scope, [&] { ++shakes; });
    shake(1);
    EXPECT_EQ(shakes, 1) << "each listen counts from zero";
    shake(1);
    EXPECT_EQ(shakes, 2);
    // The callback listens again on the very listener that is calling it. Two samples take the
    // total from 2 to 3 and start the inner listen, and two more add its 10. Were the reading
    // ended after the callback instead of before it, the inner listen would be lost.
    listener.listen(scope, [&] {
        ++shakes;
        listener.listen(scope, [&] { shakes += 10; });
    });
    shake(1);
    shake(1);
    shake(1);
    shake(1);
    EXPECT_EQ(shakes, 13) << "the listen made from the call back reads on";
}

TEST(TiltListener, KeepsTheLatestTiltUntilStoppedAndThenReadsZero) {
    EngineFixture f;
    Scope scope;
    auto tilt = [&f](float x, float y) {
        InputEvent e;
        e.kind = InputEvent::Kind::Accelerometer;
        e.ax = x, e.ay = y, e.az = 0.5f;
        f.device.push(e);
        f.steps(1);
    };
    TiltListener listener;
    tilt(0.4f, 0.4f);
    EXPECT_EQ(listener.accelX(), 0) << "nothing is read before listening";
    std::vector<float> handed;
    listener.listen(scope, [&](const Acceleration& a) { handed.push_back(a.y); });
    // The readings compared exactly in this test are sums of powers of two, so floats hold them
    // without rounding.
    tilt(-0.5f, 0.25f);
    tilt(-0.75f, -1);
    EXPECT_EQ(listener.accelX(), -0.75f);
    EXPECT_EQ(listener.accelY(), -1);
    EXPECT_EQ(handed, (std::vector<float>{0.25f, -1}));

    listener.stop();
    EXPECT_EQ(listener.accelX(), 0) << "a stopped tilt moves nothing";
    EXPECT_EQ(listener.accelY(), 0);
    tilt(0.5f, 0.5f);
    EXPECT_EQ(listener.accelX(), 0);
    EXPECT_EQ(handed.size(), 2u);

    listener.listen(scope);
    listener.listen(scope); // again: one reading, not two
    tilt(0.5f, 0.125f);
    EXPECT_EQ(listener.accelY(), 0.125f);
    EXPECT_EQ(handed.size(), 2u) << "a listen without a handler forgets the old one";
    // Releasing the scope ends the reading but leaves the last value in place, unlike `stop`,
    // which sets it to zero.
    scope.release();
    tilt(0.25f, 0.25f);
    EXPECT_EQ(listener.accelY(), 0.125f) << "the door's screen is gone";
}

namespace {

// `ZoomDrag` is built on a level, so the drag tests need one that brings no puzzle of its own.
class BareDoor final : public ALevel {
public:
    BareDoor() : ALevel(1) {}
};

// Rewrites the caller's `Touch` in place, so one object serves a whole gesture from Began to
// Ended.
TouchEvent touchAt(Touch& t, TouchPhase phase, Point p, DisplayObject* target) {
    t.phase = phase;
    t.global = p;
    return TouchEvent{t, target, target};
}

// A 40-point piece at (100, 100) on a bare door, under a stand-in for the fade cover.
std::shared_ptr<Quad> pieceOn(BareDoor& door) {
    auto piece = make<Quad>(40, 40);
    piece->setPosition(100, 100);
    door.addChild(piece);
    door.addChild(make<Quad>(1, 1));
    return piece;
}

} // namespace

TEST(ZoomDrag, TheFingerTakesThePositionOverFromTheZoomAtOnce) {
    EngineFixture f;
    auto door = make<BareDoor>();
    auto piece = pieceOn(*door);
    int hits = 0;
    ZoomDrag drag(*door, {.hits = [](const DisplayPtr& p) { return p->x() > 180; },
                          .onHit = [&](const DisplayPtr&) { ++hits; },
                          .snapWhileMoving = true});
    Touch t;
    drag.handle(touchAt(t, TouchPhase::Began, {110, 110}, piece.get()), piece);
    drag.handle(touchAt(t, TouchPhase::Moved, {150, 110}, piece.get()), piece);
    // Noted while the zoom is still under way; the frames that follow would shift the piece if the
    // zoom still had a hold on its position.
    float x = piece->x();
    f.steps(3);
    EXPECT_EQ(piece->x(), x) << "the zoom no longer moves it";
    EXPECT_GT(piece->scaleX(), 1) << "but still grows it";
    drag.handle(touchAt(t, TouchPhase::Moved, {200, 110}, piece.get()), piece);
    // The finger goes on past the hit mark and lifts there, giving further chances for a hit that
    // must not be counted.
    drag.handle(touchAt(t, TouchPhase::Moved, {250, 110}, piece.get()), piece);
    drag.handle(touchAt(t, TouchPhase::Ended, {250, 110}, piece.get()), piece);
    EXPECT_EQ(hits, 1) << "it landed while the finger moved, once";
}

TEST(ZoomDrag, AMissOfTheDoorsOwnIsLeftToTheDoor) {
    EngineFixture f;
    auto door = make<BareDoor>();
    auto piece = pieceOn(*door);
    int hits = 0, misses = 0;
    ZoomDrag drag(*door, {.hits = [](const DisplayPtr& p) { return p->x() > 180; },
                          .onHit = [&](const DisplayPtr&) { ++hits; },
                          .onMiss = [&](const DisplayPtr&) { ++misses; }});
    Touch t;
    drag.handle(touchAt(t, TouchPhase::Began, {110, 110}, piece.get()), piece);
    f.steps(10);
    drag.handle(touchAt(t, TouchPhase::Moved, {130, 110}, piece.get()), piece);
    drag.handle(touchAt(t, TouchPhase::Ended, {130, 110}, piece.get()), piece);
    // Leaves time for a shrink to show, if the drag had started one after the miss.
    f.steps(20);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(misses, 1);
    EXPECT_FLOAT_EQ(piece->scaleX(), 1.2f) << "not shrunk where it lies: that is the door's to do";
}
