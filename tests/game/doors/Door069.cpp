#include "../DoorCases.h"

#include <array>
#include <string>
#include <vector>

// The board as the fixed seed deals it, slid home: each point is the tile that moves next, 64 slides.
// The near miss plays all but the last two, with taps that move nothing on the way (the tile two cells
// above the gap, a tile far from it, the gap itself); the answer is the last two slides.
namespace {
constexpr std::array<std::array<int, 2>, 64> SLIDES{
    {{88, 139},  {136, 139}, {136, 91},  {184, 91},  {232, 91},  {232, 139}, {232, 187}, {184, 187},
     {184, 139}, {136, 139}, {136, 91},  {184, 91},  {232, 91},  {232, 139}, {184, 139}, {184, 187},
     {136, 187}, {136, 235}, {88, 235},  {88, 187},  {88, 139},  {136, 139}, {136, 187}, {136, 235},
     {88, 235},  {88, 187},  {88, 139},  {136, 139}, {136, 91},  {88, 91},   {88, 139},  {136, 139},
     {136, 187}, {88, 187},  {88, 139},  {136, 139}, {184, 139}, {184, 187}, {184, 235}, {232, 235},
     {232, 187}, {232, 139}, {184, 139}, {184, 187}, {184, 235}, {136, 235}, {136, 187}, {136, 139},
     {136, 91},  {184, 91},  {232, 91},  {232, 139}, {184, 139}, {136, 139}, {136, 91},  {184, 91},
     {184, 139}, {184, 187}, {136, 187}, {136, 139}, {184, 139}, {232, 139}, {232, 187}, {232, 235}}};

std::vector<std::string> slides(std::size_t from, std::size_t to) {
    std::vector<std::string> taps;
    for (std::size_t i = from; i < to; ++i) {
        taps.push_back("tap " + std::to_string(SLIDES[i][0]) + " " + std::to_string(SLIDES[i][1]));
    }
    return taps;
}

std::vector<std::string> nearMiss() {
    std::vector<std::string> taps = slides(0, 20);
    taps.insert(taps.end(), {"tap 88 91", "tap 232 235", "tap 88 187"});
    for (const auto& t : slides(20, SLIDES.size() - 2)) {
        taps.push_back(t);
    }
    return taps;
}
} // namespace

static const bool added = addDoorCase({
    .door = 69,
    .nearMiss = nearMiss(),
    .answer =
        [] {
            auto last = slides(SLIDES.size() - 2, SLIDES.size());
            last.emplace_back("wait 0.6");
            return last;
        }(),
    .arrowTap = "tap 161 186",
});
