/*
 * Describes one room as data: character maps for the back, the front and the stamps, and a legend
 * that turns the room's own letters into a piece number and a layer. The front and stamp maps
 * share one grid, so a stamp's row and column line up with the walls and floors of the front.
 * Letters such as b, s, f and @ have no entry in that legend and depend on definitions outside
 * this room.
 */
#include "masons_yard.h"

#include "piece_set_tables.h"

namespace {

// A change here needs the maps changed too: their strings are kColumns characters long, and the
// front and stamps list kRows of them. Only the back's row count follows by itself.
constexpr int16_t kColumns = 40, kRows = 14;
constexpr uint8_t kWindows = 1, kStamps = 8;
// "Basic Assembly"'s frosted glass: alpha fading in, an opaque white edge.
constexpr uint16_t kKeyedGlass = 0x2800 + 0x101;

}  // namespace

// The walls' stamps stand in row 12 on the floor (row 13), the ladders' in
// row 8 over the ledge (row 9, columns 29 to 38); the window is row 4,
// columns 3 to 5. The hero starts on the floor at column 2.
RoomPlan MasonsYard() {
    // The walls' stamp numbers pair up by their low byte: 531 is 2 * 256 + 19 and 787 is 3 * 256 +
    // 19, both double, while 786, with low byte 18, is single. The initializers must keep
    // RoomPlan's declaration order.
    return {.name = "Mason's Yard",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {"ssssssssssssssssssssssssssssssssssssssss", "s......................................s",
                      "s......................................s", "s......................................s",
                      "s..GGG.................................s", "s......................................s",
                      "s......................................s", "s......................................s",
                      "s......................................s", "s............................ffffffffffs",
                      "s......................................s", "s......................................s",
                      "s......................................s", "ffffffffffffffffffffffffffffffffffffffff"},
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Range Walls", "Range Rubble", "Ladders", "Ladder Heads"},
            .stamps = {"........................................", "........................................",
                       "........................................", "........................................",
                       "........................................", "........................................",
                       "........................................", "........................................",
                       "..............................L..A..D...", "........................................",
                       "........................................", "........................................",
                       "..@...1....2....3...4....5..............", "........................................"},
            .ownLegend = {{'G', kKeyedGlass, kWindows},
                          {'1', 19, kStamps},
                          {'2', 531, kStamps},
                          {'3', 786, kStamps},
                          {'4', 787, kStamps},
                          {'5', 1043, kStamps},
                          {'L', 2817, kStamps},
                          {'A', 2818, kStamps},
                          {'D', 2819, kStamps}}};
}
