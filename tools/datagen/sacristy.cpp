/*
 * Lays out one closed room as text grids, one character to a cell, in which two copies of the same
 * passage piece differ only in what lies under the floor.
 */
#include "sacristy.h"

namespace {
constexpr uint8_t kPassageLayer = 4;

// The floor piece over a secret passage down, of the set "Secret Passage".
constexpr uint16_t kSecretPassage = 6444;
}  // namespace

// Both P stand in row 6, right on the floor of row 7. In row 8 column 5 is open and column 14 is
// stone, so moving a P across the edge at column 10 would make the two cases alike.
RoomPlan Sacristy() {
    // Each string is 20 characters and each grid 14 rows, to agree with columns and rows. P in the
    // front grid and + in the stamps take their piece number and layer from ownLegend.
    return {.name = "Sacristy",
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
                "s....P........P....s",
                "sffffffffffffffffffs",
                "s.........ssssssssss",
                "sfffffffffssssssssss",
                "ssssssssssssssssssss",
                "ssssssssssssssssssss",
                "ssssssssssssssssssss",
                "ssssssssssssssssssss",
            },
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Secret Passage"},
            .stamps = {
                ".+..................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "..@.................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
            },
            .ownLegend = {{'+', 2321, 8},  // the room plays "Spooky"
                          {'P', kSecretPassage, kPassageLayer}}};
}
