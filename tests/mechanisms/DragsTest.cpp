#include "levels/mechanisms/Drags.h"

#include "../engine/Fixture.h"

#include <gtest/gtest.h>

using namespace qm;

// A hop takes 0.8 s (48 steps). A piece tapped again on its way must keep to the hop it is on: hopping
// on from mid-air would skip a point and land twice.
TEST(WaypointHops, APieceInFlightTakesNoHopAndLandsOnEachPointInTurn) {
    EngineFixture f;
    Scope scope;
    auto piece = make<Quad>(10, 10);
    auto other = make<Quad>(10, 10);
    WaypointHops hops(scope, {{{50, 60}, {120, 30}}, {{200, 200}}});
    int landings = 0;
    auto landed = [&] { ++landings; };

    ASSERT_TRUE(hops.hop(0, piece, landed));
    f.steps(24);
    EXPECT_FALSE(hops.hop(0, piece, landed)) << "halfway to its first point";
    EXPECT_EQ(hops.hops(0), 1);
    EXPECT_TRUE(hops.hop(1, other)) << "another piece hops meanwhile";
    f.steps(25);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(piece->x(), 50);
    EXPECT_EQ(piece->y(), 60);

    ASSERT_TRUE(hops.hop(0, piece, landed)) << "landed, it hops on";
    f.steps(49);
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(piece->x(), 120);
    EXPECT_EQ(piece->y(), 30);
    EXPECT_TRUE(hops.allDone());
    EXPECT_FALSE(hops.hop(0, piece, landed)) << "at its last point";
}
