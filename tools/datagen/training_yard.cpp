/*
 * Lays out one outdoor room as rows of characters, where a character's row and column give its
 * cell. The front rows draw the ground, the tree, the pool and the fixtures, and the stamps rows
 * lay markers over the same cells, so the two drawings must be moved together. From the start at
 * the right, the way left crosses the pool and reaches the stairs down to the bomb, then the bomb
 * wall, and behind it the lever.
 */
#include "training_yard.h"

#include <cstddef>

namespace {

// Front and stamps each need this many strings, every one 20 characters long to match the plan's
// columns.
constexpr int16_t kRows = 15;
// The yard's back wall rises to this row; the sky shows above it.
constexpr int kWallTop = 6;
// The layer of every legend entry used in the stamps rows; the entries drawn in the front rows
// take theirs from the three layers below.
constexpr int16_t kMarkers = 8;
constexpr uint16_t kVultureFlyingRight = 263, kVultureFlyingLeft = 264;
constexpr uint16_t kVulturesLeft = 2821, kVulturesRight = 2822, kVulturesBottom = 2823;
// The shovel is stamped twice in row 9: beside the henchman at column 3, and at column 7, across
// the bomb wall of column 6.
constexpr uint16_t kShovelHenchman = 1287, kShovel = 12, kBombItem = 5, kTeleportPotion = 3;
// A bomb wall one cell wide, built on the floor under its stamp.
constexpr uint16_t kBombWall = 274;
// The lever and the wound winch, tied together by switch channel 1.
constexpr uint16_t kLever = 1556, kWoundWinch = 28, kSwitchChannel1 = 1803;
// The water fills columns 11 to 13 of rows 11 and 12, right under the gap in row 10's floor.
constexpr uint16_t kPoolWater = 0x2A00, kTree = 0x2A02;  // of "Hazard Pools"
constexpr int16_t kFixtures = 4, kBehindTheHero = 1, kPoolLayer = 3;

}  // namespace

RoomPlan TrainingYard() {
    // An outdoor yard: the open sky over a wall behind it.
    std::vector<const char*> back(kRows, "bbbbbbbbbbbbbbbbbbbb");
    // Rows 0 to 5 become empty. The vector holds bare pointers, which stay good after the return
    // because they point at string literals.
    for (int row = 0; row < kWallTop; row++) back[std::size_t(row)] = "....................";
    // Channel stamps 'c' must share the cells of what they tie: row 2, column 5 is the winch 'R',
    // and row 8, column 1 the lever 'L'. The empty first side exit leaves the left edge leading
    // nowhere.
    return {.name = "Training Yard",
            .columns = 20,
            .rows = kRows,
            .back = back,
            .front =
                {
                    "s...................",
                    "s...................",
                    "s....R..............",
                    "s...................",
                    "sffff...............",
                    "s......YYY..........",
                    "s......YYY..........",
                    "s.......Y...........",
                    "sL......Y...........",
                    "s.......Y...........",
                    "s__________...ffffff",
                    "s........ssWWWssssss",
                    "s..../...ssWWWssssss",
                    "ffffffffffffffffffff",
                    "ssssssssssssssssssss",
                },
            .sideExits = {"", "Corvin's House"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Great Hall Stairs", "Pest Run", "Range Walls", "Range Rubble",
                          "Hazard Pools"},
            .stamps =
                {
                    "....................",
                    "...........l....v..r",
                    ".....c........v.....",
                    ".p..........V.......",
                    ".................V..",
                    "..............v.....",
                    "...............u....",
                    "....................",
                    ".c....B............)",
                    "..HS...S.........@.)",
                    "........\\...........",
                    "....................",
                    "..o.................",
                    "....................",
                    "....................",
                },
            .ownLegend = {
                {'v', kVultureFlyingRight, kMarkers},
                {'V', kVultureFlyingLeft, kMarkers},
                {'l', kVulturesLeft, kMarkers},
                {'r', kVulturesRight, kMarkers},
                {'u', kVulturesBottom, kMarkers},
                {'H', kShovelHenchman, kMarkers},
                {'S', kShovel, kMarkers},
                {'B', kBombWall, kMarkers},
                {'o', kBombItem, kMarkers},
                {'p', kTeleportPotion, kMarkers},
                {'L', kLever, kFixtures},
                {'R', kWoundWinch, kFixtures},
                {'c', kSwitchChannel1, kMarkers},
                {'Y', kTree, kBehindTheHero},
                {'W', kPoolWater, kPoolLayer},
            }};
}
