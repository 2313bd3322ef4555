#include "weapon_rooms.h"

namespace {
constexpr int16_t kMarkers = 8, kBarrierLayer = 4;
}  // namespace

// The hero starts at the left of the floor, under the ledge. The barrier
// stands three cells high near the right wall, the pool three cells wide on
// the floor between; a mace lies beyond the pool, a hammer behind the
// barrier.
RoomPlan Arsenal() {
    return {.name = "Arsenal",
            .columns = 20,
            .rows = 14,
            .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbb"),
            .front =
                {
                    "ssssssssssssssssssss",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "sffffff............s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..............A...)",
                    "s..............B...)",
                    "s.........~~~..C...)",
                    "ffffffffffffffffffff",
                },
            .sideExits = {"", "Gatehouse"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Water", "Barriers"},
            .stamps =
                {
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "...S................",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "..@..........M...H..",
                    "....................",
                },
            .ownLegend = {
                {'A', 285, kBarrierLayer},  // barrier, top
                {'B', 541, kBarrierLayer},  // middle
                {'C', 797, kBarrierLayer},  // bottom
                {'M', 11, kMarkers},        // mace
                {'S', 12, kMarkers},        // shovel
                {'H', 13, kMarkers},        // hammer
            }};
}
