#include "../DoorCases.h"

// A drag where the teeth are begins on the boards and only opens them. Tooth 1 does not answer a drag
// without the pliers, nor with them held but not selected, nor, selected, a pull of exactly 20 points;
// tooth 2 pushed up and tooth 5 pushed down stay in too. Those five come out, and tooth 1, the sixth,
// opens the door, whose arrow then fades in.
static const bool added = addDoorCase({
    .door = 60,
    .nearMiss = {"drag 133 130 133 170", "wait 0.5", "drag 133 125 133 160", "tap 274 235", "wait 1",
                 "drag 133 125 133 160", "tap 41 398", "drag 133 125 133 145", "drag 160 125 160 95",
                 "drag 149 190 149 230", "drag 160 125 160 160", "drag 185 125 185 160",
                 "drag 206 125 206 160", "drag 149 190 149 150", "drag 190 190 190 150"},
    .answer = {"drag 133 125 133 160", "wait 0.5"},
    .arrowTap = "tap 161 186",
});
