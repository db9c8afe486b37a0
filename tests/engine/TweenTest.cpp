/*
 * Drives tweens, scopes and timers through an engine on a headless device, where time passes only
 * as the tests step it. Each test sets up its objects, runs more steps than the work should need,
 * and then looks at the end values and at which callbacks ran.
 */
#include "Fixture.h"

#include <gtest/gtest.h>

using namespace qm;

TEST(Tweens, EndExactlyOnTargetAndRunTheirCallbackOnce) {
    EngineFixture f;
    auto q = make<Quad>(1, 1);
    int done = 0;
    f.engine.tweens()
        .add({q}, 0.35, 0)
        .to(Prop::X, 100.3f)
        .to(Prop::Rotation, 90)
        .ease(Ease::BackOut)
        .onComplete([&] { ++done; });
    // BackOut swings past its target before it settles, and 100.3 has no exact float form, so the
    // exact comparisons below pass only if the last step lands on the target itself.
    f.steps(30);
    EXPECT_EQ(q->x(), 100.3f);
    EXPECT_EQ(q->rotation(), 90);
    EXPECT_EQ(done, 1);
}

TEST(Tweens, ANewTweenTakesAPropertyOverAndTheOldOneEndsSilently) {
    EngineFixture f;
    auto q = make<Quad>(1, 1);
    bool oldDone = false, newDone = false;
    f.engine.tweens().add({q}, 1, 0).to(Prop::Alpha, 0).onComplete([&] { oldDone = true; });
    f.engine.tweens().add({q}, 1, 0).to(Prop::Y, 50); // another property runs beside it
    f.steps(10);
    // The first Alpha tween is still under way here and loses the property for good. The Y tween
    // was added later too, but on another property, so it must still reach 50.
    f.engine.tweens().add({q}, 0.25, 0).to(Prop::Alpha, 0.5f).ease(Ease::Linear).onComplete([&] {
        newDone = true;
    });
    f.steps(90);
    EXPECT_FALSE(oldDone);
    EXPECT_TRUE(newDone);
    EXPECT_EQ(q->alpha(), 0.5f);
    EXPECT_EQ(q->y(), 50);
}

TEST(Tweens, RepeatReverseBobsBetweenStartAndTarget) {
    EngineFixture f;
    auto q = make<Quad>(1, 1);
    q->setY(157);
    f.engine.tweens().add({q}, 0.8, 0).to(Prop::Y, 145).ease(Ease::QuadInOut).repeat(-1, true);
    // Both start outside the range of the motion, so the first sample replaces them. Exact
    // equality with 145 and 157 then means that some step lands on each end and none goes beyond.
    float lo = 1000, hi = -1000;
    for (int i = 0; i < 200; ++i) {
        f.steps(1);
        lo = std::min(lo, q->y()), hi = std::max(hi, q->y());
    }
    EXPECT_EQ(lo, 145);
    EXPECT_EQ(hi, 157);
}

TEST(Tweens, FadesShowAndHideAndTweensDieWithTheirObject) {
    EngineFixture f;
    auto q = make<Quad>(1, 1);
    q->setVisible(false);
    q->setAlpha(0);
    f.engine.tweens().add({q}, 0.5, 0).fadeTo(1);
    f.steps(1);
    EXPECT_TRUE(q->visible()) << "a fade-in shows a hidden object at once";
    f.steps(40);
    f.engine.tweens().add({q}, 0.2, 0).fadeTo(0);
    f.steps(20);
    EXPECT_FALSE(q->visible());

    bool ran = false;
    f.engine.tweens().add({q}, 0.2, 0).to(Prop::X, 5).onComplete([&] { ran = true; });
    // Drops the test's own reference in mid-tween: the tween has to leave the engine's list
    // without calling back.
    q.reset();
    f.steps(20);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(f.engine.tweens().empty());
}

TEST(Scopes, ReleasingAScopeEndsItsTweensTimersAndSensorListeners) {
    EngineFixture f;
    auto q = make<Quad>(1, 1);
    // Declared outside the block, because the callbacks hold a reference to it and would write to
    // it after the scope is gone if one still ran.
    int events = 0;
    {
        Scope scope;
        scope.tween(q, 1).to(Prop::X, 10).onComplete([&] { ++events; });
        scope.after(100ms, [&] { ++events; });
        scope.onAccelerometer([&](const Acceleration&) { ++events; });
        f.steps(2);
    }
    InputEvent tilt;
    tilt.kind = InputEvent::Kind::Accelerometer;
    f.device.push(tilt);
    f.steps(120);
    EXPECT_EQ(events, 0);
    EXPECT_LT(q->x(), 10);
}

TEST(Timers, FireInDueOrderAndMayCancelEachOther) {
    EngineFixture f;
    Scope scope;
    std::vector<int> fired;
    // The 100 ms callback reads this by reference when it fires. The id is filled in below, before
    // the first step, so the 150 ms timer is cancelled in time and 99 never shows up.
    TimerId second = 0;
    scope.after(200ms, [&] { fired.push_back(2); });
    scope.after(100ms, [&] {
        fired.push_back(1);
        scope.cancel(second);
    });
    second = scope.after(150ms, [&] { fired.push_back(99); });
    scope.after(300ms, [&] {
        fired.push_back(3);
        scope.after(0ms, [&] { fired.push_back(4); }); // waits for the next step, no endless loop
    });
    // The timers were added in the order 200, 100, 150, 300, so the expected list also shows that
    // due time decides and not the order of adding.
    f.steps(30);
    EXPECT_EQ(fired, (std::vector{1, 2, 3, 4}));
}
