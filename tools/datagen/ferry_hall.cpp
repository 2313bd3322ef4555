/*
 * Builds the plan of one room purely as data: a back wall, a front grid of walls and floor, and a
 * grid of stamps that sets the lifts and their stoppers over it. The lanes are the odd rows 1 to 9
 * of the stamp grid, counted from 0, and a blank row parts each from the next. The legend at the
 * end gives the lane letters their numbers, so a letter and its entry must change together.
 */
#include "ferry_hall.h"

#include <vector>

namespace {
// Every grid string is 40 letters long and each grid has 14 rows, so a change to either size means
// redrawing the front and stamp grids and the back string.
constexpr int16_t kColumns = 40, kRows = 14, kStamps = 8;
}  // namespace

RoomPlan FerryHall() {
    // The opening on the left, rows 11 and 12, belongs to the first side exit; the right wall is
    // unbroken. A lane's lift stands at column 3 or 36 with its stopper between: the top one
    // starts at 3 and meets its stopper at column 14, the next starts at 36 and meets its own at
    // 24.
    return {.name = "Ferry Hall",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {
                "ssssssssssssssssssssssssssssssssssssssss",
                "s......................................s",
                "s......................................s",
                "s......................................s",
                "s......................................s",
                "s......................................s",
                "s......................................s",
                "s......................................s",
                "s......................................s",
                "s......................................s",
                "s....t.........T...........T.........t.s",
                "(......................................s",
                "(......................................s",
                "ffffffffffffffffffffffffffffffffffffffff",
            },
            .sideExits = {"Lift Hall", ""},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .stamps = {
                "........................................",
                "...P..........8.........................",
                "........................................",
                "........................C...........S...",
                "........................................",
                "...T............D.......................",
                "........................................",
                "......................E.............p...",
                "........................................",
                "...K..............G.....................",
                "........................................",
                "........................................",
                "..@.....................................",
                "........................................",
            },
            .ownLegend = {
                {'P', 2305, kStamps},  // a platform going right
                {'S', 2306, kStamps},  // a skeleton lift going left
                {'K', 2307, kStamps},  // and one going right
                {'T', 2309, kStamps},  // a tree lift going right
                {'p', 2304, kStamps},  // a platform going left
                {'8', 3080, kStamps},  // stoppers whose line lies left of the cell's right edge by 8 pixels,
                {'C', 3336, kStamps},  // 12,
                {'D', 3337, kStamps},  // 20,
                {'E', 3081, kStamps},  // 24
                {'G', 2825, kStamps},  // and 28
            }};
}
