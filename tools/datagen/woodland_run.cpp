#include "woodland_run.h"

namespace {

constexpr int16_t kColumns = 50, kRows = 14;
constexpr uint8_t kStamps = 8;
constexpr uint16_t kForestForeground = 3335, kRollThrough = 3599;

}  // namespace

// The floor is row 13. The boulder generator's stamp stands at the left
// edge in row 9, where the room is open down to the floor; the stone walls
// stand on the floor in rows 11 and 12, at columns 15 (roll-through stamps
// over it in row 11, columns 13 to 17) and 30. The ledge runs along row 7
// from column 18 to 45, the hero starting on it at column 22.
RoomPlan WoodlandRun() {
    return {.name = "Woodland Run",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {"ssssssssssssssssssssssssssssssssssssssssssssssssss",
                      "s................................................s",
                      "s................................................s",
                      "s................................................s",
                      "s................................................s",
                      "s................................................s",
                      "s................................................s",
                      "s.................ffffffffffffffffffffffffffff...s",
                      "s................................................s",
                      ".................................................s",
                      ".................................................s",
                      "...............s..............s..................s",
                      "...............s..............s..................s",
                      "ffffffffffffffffffffffffffffffffffffffffffffffffff"},
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .stamps = {"..................................................",
                      ".W................................................",
                      "..................................................",
                      "..................................................",
                      "..................................................",
                      "..................................................",
                      "......................@...........................",
                      "..................................................",
                      "..................................................",
                      "o.................................................",
                      "..................................................",
                      ".............RRRRR................................",
                      "..................................................",
                      ".................................................."},
            .ownLegend = {{'W', kForestForeground, kStamps}, {'R', kRollThrough, kStamps}}};
}
