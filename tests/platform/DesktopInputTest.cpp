#include "platform/sdl/DesktopInput.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>

namespace qm {
namespace {

using Kind = InputEvent::Kind;
using Arrow = DesktopInput::Arrow;
constexpr double FRAME_MS = 1000.0 / 60;

struct Finger {
    Kind kind;
    int finger;
    float x, y;
    bool operator==(const Finger&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Finger& f) {
    return out << static_cast<int>(f.kind) << " finger " << f.finger << " at " << f.x << "," << f.y;
}

/// Runs the device's polls at 60 a second and splits what comes out into fingers and readings.
class DesktopInputTest : public ::testing::Test {
protected:
    std::vector<Finger> poll() {
        std::vector<InputEvent> events;
        input.drain(now, events);
        now += FRAME_MS;
        std::vector<Finger> fingers;
        int samples = 0;
        for (const InputEvent& e : events) {
            if (e.kind == Kind::Accelerometer) {
                ++samples;
                last = e;
            } else {
                fingers.push_back({e.kind, e.finger, e.position.x, e.position.y});
            }
        }
        EXPECT_EQ(samples, 1) << "one accelerometer sample a poll";
        return fingers;
    }
    void pollFor(double ms) {
        for (double t = 0; t < ms; t += FRAME_MS) {
            poll();
        }
    }

    DesktopInput input{320, 480};
    double now = 0;
    InputEvent last;
};

int strongReadings(const InputEvent& e) {
    return (std::abs(e.ax) > 0.8f) + (std::abs(e.ay) > 0.8f) + (std::abs(e.az) > 0.8f);
}

TEST_F(DesktopInputTest, ArrowKeysLeanThePhoneByOneGravityAtMost) {
    struct Case {
        std::initializer_list<Arrow> keys;
        float x{}, y{}, z{};
    };
    const float d = std::sqrt(0.5f);
    for (const Case& c :
         {Case{{}, 0, 0, 1}, Case{{Arrow::Left}, 1, 0, 0}, Case{{Arrow::Right}, -1, 0, 0},
          Case{{Arrow::Down}, 0, 1, 0}, Case{{Arrow::Up}, 0, -1, 0},
          Case{{Arrow::Left, Arrow::Down}, d, d, 0}, Case{{Arrow::Right, Arrow::Up}, -d, -d, 0},
          Case{{Arrow::Left, Arrow::Right}, 0, 0, 1}, Case{{Arrow::Left, Arrow::Up, Arrow::Down}, 1, 0, 0}}) {
        DesktopInput fresh{320, 480};
        input = fresh;
        for (Arrow a : c.keys) {
            input.setArrow(a, true);
        }
        pollFor(300);
        EXPECT_NEAR(last.ax, c.x, 1e-3);
        EXPECT_NEAR(last.ay, c.y, 1e-3);
        EXPECT_NEAR(last.az, c.z, 1e-3);
    }
}

TEST_F(DesktopInputTest, TiltTakesAQuarterSecondAndNeverLooksLikeAShake) {
    input.setArrow(Arrow::Left, true);
    poll();
    EXPECT_EQ(last.ax, 0) << "the first poll starts from rest";
    pollFor(125);
    EXPECT_NEAR(last.ax, 0.5, 0.07);
    pollFor(150);
    EXPECT_FLOAT_EQ(last.ax, 1);

    // Roll from key to key and back to rest: every reading is one gravity long, never two strong ones.
    const std::initializer_list<std::pair<Arrow, bool>> script = {
        {Arrow::Down, true},  {Arrow::Left, false},  {Arrow::Right, true}, {Arrow::Up, true},
        {Arrow::Down, false}, {Arrow::Right, false}, {Arrow::Up, false}};
    for (auto [key, held] : script) {
        input.setArrow(key, held);
        for (int frame = 0; frame < 12; ++frame) {
            poll();
            float length = std::sqrt(last.ax * last.ax + last.ay * last.ay + last.az * last.az);
            EXPECT_NEAR(length, 1, 1e-4);
            EXPECT_LE(strongReadings(last), 1) << last.ax << " " << last.ay << " " << last.az;
        }
    }
    pollFor(300);
    EXPECT_FLOAT_EQ(last.az, 1);
}

TEST_F(DesktopInputTest, SpaceSendsABurstOfStrongSamplesThenTheTiltAgain) {
    input.setArrow(Arrow::Down, true);
    pollFor(300);
    input.shake();
    for (int i = 0; i < DesktopInput::SHAKE_SAMPLES; ++i) {
        poll();
        EXPECT_GE(strongReadings(last), 2) << "sample " << i;
    }
    poll();
    EXPECT_FLOAT_EQ(last.ay, 1);
    EXPECT_LE(strongReadings(last), 1);
}

TEST_F(DesktopInputTest, TheLeftButtonIsFingerZeroAndShiftLeavesItDown) {
    input.leftDown({10, 20});
    input.mouseMove({15, 25});
    input.leftUp({15, 25});
    EXPECT_EQ(poll(), (std::vector<Finger>{{Kind::FingerDown, 0, 10, 20},
                                           {Kind::FingerMove, 0, 15, 25},
                                           {Kind::FingerUp, 0, 15, 25}}));

    input.setShift(true);
    input.leftDown({30, 40});
    input.leftUp({30, 40});
    input.setShift(false);
    input.setShift(true);
    EXPECT_EQ(poll(), (std::vector<Finger>{{Kind::FingerDown, 0, 30, 40}, {Kind::FingerUp, 0, 30, 40}}));

    // Shift held while letting go: the finger stays down, moves of the bare mouse leave it be,
    // and it lifts with Shift.
    input.leftDown({50, 60});
    input.leftUp({50, 60});
    input.mouseMove({90, 90});
    EXPECT_EQ(poll(), (std::vector<Finger>{{Kind::FingerDown, 0, 50, 60}}));
    pollFor(500);
    input.setShift(false);
    EXPECT_EQ(poll(), (std::vector<Finger>{{Kind::FingerUp, 0, 50, 60}}));

    // A new press while Shift holds a finger down is one more finger, and the mouse moves that one:
    // one hand holds a leaf open while the other slides its bolt.
    input.setShift(true);
    input.leftDown({1, 2});
    input.mouseMove({5, 2});
    input.leftUp({5, 2});
    input.leftDown({3, 4});
    input.mouseMove({3, 9});
    input.leftUp({3, 9});
    input.leftDown({7, 7});
    input.leftUp({7, 7});
    EXPECT_EQ(poll(), (std::vector<Finger>{{Kind::FingerDown, 0, 1, 2},
                                           {Kind::FingerMove, 0, 5, 2},
                                           {Kind::FingerDown, 1, 3, 4},
                                           {Kind::FingerMove, 1, 3, 9},
                                           {Kind::FingerDown, 2, 7, 7}}));
    input.setShift(false);
    EXPECT_EQ(poll(), (std::vector<Finger>{
                          {Kind::FingerUp, 0, 5, 2}, {Kind::FingerUp, 1, 3, 9}, {Kind::FingerUp, 2, 7, 7}}));

    // Without Shift, a new press lifts whatever was left down first.
    input.setShift(true);
    input.leftDown({1, 2});
    input.setShift(false); // let go while the button is still down: the finger stays until it lifts
    input.leftUp({1, 2});
    input.leftDown({3, 4});
    EXPECT_EQ(poll(),
              (std::vector<Finger>{
                  {Kind::FingerDown, 0, 1, 2}, {Kind::FingerUp, 0, 1, 2}, {Kind::FingerDown, 0, 3, 4}}));
}

TEST_F(DesktopInputTest, ParkedFingersGoDownAndUpWithTheLeftButton) {
    input.rightClick({100, 100});
    input.rightClick({200, 300});
    ASSERT_EQ(input.parkedFingers().size(), 2u);
    EXPECT_TRUE(poll().empty());

    input.leftDown({10, 10});
    input.mouseMove({20, 10});
    input.leftUp({20, 10});
    EXPECT_EQ(poll(), (std::vector<Finger>{{Kind::FingerDown, 0, 10, 10},
                                           {Kind::FingerDown, 1, 100, 100},
                                           {Kind::FingerDown, 2, 200, 300},
                                           {Kind::FingerMove, 0, 20, 10},
                                           {Kind::FingerUp, 0, 20, 10},
                                           {Kind::FingerUp, 1, 100, 100},
                                           {Kind::FingerUp, 2, 200, 300}}));
    ASSERT_EQ(input.parkedFingers().size(), 2u) << "they stay parked";

    // A right click on a ring takes that finger away; the others are numbered afresh.
    input.rightClick({105, 95});
    ASSERT_EQ(input.parkedFingers().size(), 1u);
    input.setShift(true);
    input.leftDown({10, 10});
    input.leftUp({10, 10});
    EXPECT_EQ(poll(), (std::vector<Finger>{{Kind::FingerDown, 0, 10, 10}, {Kind::FingerDown, 1, 200, 300}}));
    input.setShift(false);
    EXPECT_EQ(poll(), (std::vector<Finger>{{Kind::FingerUp, 0, 10, 10}, {Kind::FingerUp, 1, 200, 300}}));
}

TEST_F(DesktopInputTest, TheBlackBarsAreNotPartOfTheScreen) {
    input.leftDown({-3, 100});
    input.leftUp({-3, 100});
    input.rightClick({100, 480});
    EXPECT_TRUE(poll().empty());
    EXPECT_TRUE(input.parkedFingers().empty());

    input.leftDown({300, 100});
    input.mouseMove({400, -50});
    input.leftUp({400, -50});
    EXPECT_EQ(poll(), (std::vector<Finger>{{Kind::FingerDown, 0, 300, 100},
                                           {Kind::FingerMove, 0, 319, 0},
                                           {Kind::FingerUp, 0, 319, 0}}));
}

TEST_F(DesktopInputTest, RealTouchesAndARealAccelerometerComeThrough) {
    using Phase = DesktopInput::TouchPhase;
    input.touch(Phase::Down, 7001, {5, 6});
    input.touch(Phase::Down, -4, {7, 8});
    input.touch(Phase::Move, 7001, {9, 9});
    input.touch(Phase::Up, 7001, {9, 9});
    input.touch(Phase::Move, 123, {1, 1});
    input.touch(Phase::Down, 55, {2, 3});
    EXPECT_EQ(poll(), (std::vector<Finger>{{Kind::FingerDown, 10, 5, 6},
                                           {Kind::FingerDown, 11, 7, 8},
                                           {Kind::FingerMove, 10, 9, 9},
                                           {Kind::FingerUp, 10, 9, 9},
                                           {Kind::FingerDown, 10, 2, 3}}));

    input.setArrow(Arrow::Left, true);
    input.accelerometer(0.1f, 0.2f, 0.97f);
    pollFor(300);
    EXPECT_FLOAT_EQ(last.ax, 0.1f);
    EXPECT_FLOAT_EQ(last.az, 0.97f);
}

} // namespace
} // namespace qm
