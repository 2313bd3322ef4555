/*
 * Builds one room plan from a repeated row, with the markers and the start written straight into
 * the front grid instead of a separate stamps grid.
 */
#include "enemy_rooms.h"

#include <utility>

namespace {
constexpr int16_t kColumns = 30, kRows = 14;
constexpr int16_t kMarkers = 8;
}  // namespace

RoomPlan Airborne() {
    // Every row starts as an empty walled one; replacements must keep its 30 characters to match
    // kColumns.
    std::vector<const char*> front(kRows, "s............................s");
    front.front() = "ssssssssssssssssssssssssssssss";
    front.back() = "ffffffffffffffffffffffffffffff";
    front[2] = "s....Z.........P........Z....s";  // the wave's marker and the stamps bounding its spread
    front[12] = "s.@..........................s";
    return {.name = "Airborne",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = std::move(front),
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .ownLegend = {{'P', 1034, kMarkers}, {'Z', 2310, kMarkers}}};
}
