#include "../DoorCases.h"

// Panels at their centres, by the bush's age: seed (right, bottom), sprout (right, middle), seedling (left,
// middle), young bush (left, bottom), buds (left, top), flowers (right, top).
namespace {
const char* const BUDS = "tap 134 133";
const char* const FLOWERS = "tap 191 133";
const char* const SEEDLING = "tap 134 182";
const char* const SPROUT = "tap 191 182";
const char* const BUSH = "tap 134 231";
const char* const SEED = "tap 191 231";
} // namespace

static const bool added = addDoorCase({
    .door = 74,
    // The whole order with the buds tapped twice, then from the flowers round to the buds, and a tap on the
    // wall between the leaves' panels.
    .nearMiss = {SEED, SPROUT, SEEDLING, BUSH, BUDS, BUDS, FLOWERS, FLOWERS, SEED, SPROUT, SEEDLING, BUSH,
                 BUDS, "tap 160 250"},
    // Only the last six taps count, so a stray tap before them does no harm.
    .answer = {BUDS, SEED, SPROUT, SEEDLING, BUSH, BUDS, FLOWERS, "wait 0.2"},
    .arrowTap = "tap 161 186",
});
