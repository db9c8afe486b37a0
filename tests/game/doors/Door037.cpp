#include "../DoorCases.h"

// The lit fir shows marks left of dial 1, below right of dial 2 and right of dial 3; the right column
// mirrors them. The left column set as shown with the right one copied unmirrored, and then all set but
// the last dial one step short, leave the door shut; its last step opens it. The arrow is tapped where
// the fir stands in front of it.
static const bool added = addDoorCase({
    .door = 37,
    .nearMiss = {"tap 130 250", "tap 47 99 6", "tap 47 159 3", "tap 47 225 2", "tap 281 99 6",
                 "tap 281 159 3", "tap 281 225 2", "tap 130 250", "wait 0.5", "tap 281 99 4", "tap 281 159 2",
                 "tap 281 225 3"},
    .answer = {"tap 281 225", "wait 0.5"},
    .arrowTap = "tap 150 195",
});
