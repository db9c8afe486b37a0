#include "../DoorCases.h"

#include <string>

// Blocks by where they start: the caterpillar's head (220, 270), body (166, 310), tail (223, 310); the
// engine (114, 310), the coach (114, 269) and the guard's van (167, 269). The apple's hole is at
// (132, 164), the tunnel at (192, 164). The near miss drops one block short of the leaves, then fills
// both holes with the train backwards; after the blocks fly home it fills the apple with four. The answer
// interleaves the two holes, each front first.
namespace {
const std::string APPLE = " 132 164", TUNNEL = " 192 164";
std::string into(const char* from, const std::string& hole) {
    return std::string("drag ") + from + hole;
}
} // namespace

static const bool added = addDoorCase({
    .door = 70,
    .nearMiss = {"drag 220 270 140 240", "wait 0.3", into("140 240", APPLE), into("166 310", APPLE),
                 into("223 310", APPLE), into("167 269", TUNNEL), into("114 269", TUNNEL),
                 into("114 310", TUNNEL), "wait 0.5", into("220 270", APPLE), into("166 310", APPLE),
                 into("223 310", APPLE), into("114 310", APPLE), into("114 269", TUNNEL),
                 into("167 269", TUNNEL), "wait 0.5"},
    .answer = {into("114 310", TUNNEL), into("220 270", APPLE), into("114 269", TUNNEL),
               into("166 310", APPLE), into("167 269", TUNNEL), into("223 310", APPLE), "wait 0.5"},
    .arrowTap = "tap 161 176",
});
