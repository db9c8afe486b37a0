#include "../DoorCases.h"

// Each tap sends a butterfly on to its next resting place; the fourth takes it into the lamp. Three hops
// each, a tap during a flight and one beside a butterfly leave the door shut.
static const bool added = addDoorCase({
    .door = 19,
    .nearMiss = {"tap 257 290", "wait 1",      "tap 165 283", "tap 165 283", "wait 1", "tap 31 188",
                 "wait 1",      "tap 145 315", "wait 1",      "tap 256 233", "wait 1", "tap 80 250",
                 "wait 1",      "tap 77 270",  "wait 1",      "tap 10 198",  "wait 1", "tap 61 77",
                 "wait 1",      "tap 154 175", "tap 174 147"},
    .answer = {"tap 154 155", "tap 145 138", "tap 145 100", "wait 1.1"},
    .arrowTap = "tap 161 186",
});
