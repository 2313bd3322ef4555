/*
 * Lays out a closed room with a pool in its floor and a rope above it, using the set "Hazard
 * Pools" by name and adding no pieces of its own.
 */
#include "cistern.h"

namespace {
// The water is placed by the front rows and the rope by the stamp rows, hence a layer for each.
constexpr uint8_t kPoolLayer = 3, kStampLayer = 8;
// Water of the set "Hazard Pools"; a rope starting at 145 degrees.
constexpr uint16_t kPoolWater = 0x2A00, kRope = 3330;
}  // namespace

RoomPlan Cistern() {
    // The water fills columns 8 to 12 of row 12, so its middle is column 10, where the rope's
    // stamp stands two rows higher. Moving or widening the pool means moving 'R' too. Row 13 is
    // solid and closes the pool from below, and the start in row 11 is the cell just above the
    // floor.
    return {.name = "Cistern",
            .columns = 20,
            .rows = 14,
            .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbb"),
            .front = {
                "ssssssssssssssssssss",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "sfffffffWWWWWffffffs",
                "ssssssssssssssssssss",
            },
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Hazard Pools"},
            .stamps = {
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "..........R.........",
                "..@.................",
                "....................",
                "....................",
            },
            .ownLegend = {{'W', kPoolWater, kPoolLayer}, {'R', kRope, kStampLayer}}};
}
