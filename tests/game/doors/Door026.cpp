#include "../DoorCases.h"

// Yellow onto the top left shelf, orange onto the bottom left plinth, blue onto the top right shelf and
// red onto the bottom right plinth. A pot moved on from its place frees it, a wrong pot on a place and a
// pot let go a point past a place's edge leave the door shut; that pot set squarely on its place opens it.
static const bool added = addDoorCase({
    .door = 26,
    .nearMiss = {"drag 59 329 281 226",  // red onto the bottom right plinth...
                 "drag 281 226 281 115", // ...and on to the top right shelf, which frees the plinth
                 "drag 133 305 48 115", "drag 271 302 48 226",
                 "drag 202 336 281 226",  // blue on red's plinth
                 "drag 281 115 160 330",  // red back onto the floor
                 "drag 281 226 281 115",  // blue onto its shelf: the plinth is empty again
                 "drag 160 330 297 226"}, // red let go just right of the plinth
    .answer = {"drag 297 226 281 226"},
    .arrowTap = "tap 161 186",
});
