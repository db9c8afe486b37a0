#include "../DoorCases.h"

// The slates inlaid with the candles' waxes, candle 1 to 6: the second and eighth of the lower row, the
// seventh, third and fifth of the upper row, the fourth of the lower row. The near miss lights candles
// 3 and 4 in swapped turns, and a plain slate; then, once all have burnt out, it lights them in order
// but too slowly, so that the first is out before the sixth is lit.
static const bool added = addDoorCase({
    .door = 93,
    .nearMiss = {"tap 64 320", "tap 292 320", "tap 102 280", "tap 254 280", "tap 178 280", "tap 26 280",
                 "tap 140 320", "wait 15", "tap 64 320", "wait 4", "tap 292 320", "tap 254 280",
                 "tap 102 280", "tap 178 280", "wait 10.5", "tap 140 320"},
    .answer = {"wait 12", "tap 64 320", "tap 292 320", "tap 254 280", "tap 102 280", "tap 178 280",
               "tap 140 320", "wait 0.2"},
    .arrowTap = "tap 171 175",
});
