#include "../DoorCases.h"

// Five bulbs must shine at once. Tapped one after another with a pause, the first has gone dark before the
// last lights; five fingers down together light them all.
static const bool added = addDoorCase({
    .door = 32,
    .nearMiss = {"tap 40 105", "tap 42 196", "tap 265 105", "wait 0.3", "tap 267 196", "tap 161 294",
                 "tap 40 150", "wait 1"},
    .answer = {"down 1 40 105", "down 2 42 196", "down 3 265 105", "down 4 267 196", "down 5 161 294", "up 1",
               "up 2", "up 3", "up 4", "up 5", "wait 0.4"},
    .arrowTap = "tap 162 186",
});
