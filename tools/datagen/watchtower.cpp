/*
 * Builds the plan of a closed room, one screen of character grids with a short legend for the
 * stamps. The back, front and stamp grids cover the same cells, so a character's row and column
 * give its place in the room. The legend turns the two stamp characters into piece numbers and
 * their layer.
 */
#include "watchtower.h"

namespace {

// Each of the three grids below has this many strings, and each string has 24 characters; a change
// of size must be made in all of them.
constexpr int16_t kRows = 16;
// The layer given to both legend entries, so the start and the gas go in as stamps and not as part
// of the front.
constexpr uint8_t kStamps = 8;
constexpr uint16_t kStartWearingTheChopper = 3602;
// The legend's key for this piece is the character '7', which only looks like the number: the
// legend entry ties the two together.
constexpr uint16_t kGas = 7;

}  // namespace

// The start stamp hangs six rows over the floor: the hero begins there
// flying, not fitted down onto the floor. Two cans of gas lie under it.
RoomPlan Watchtower() {
    // The front is solid all round, with stone at the top and sides and floor in row 15, and no
    // exits are named. The start is in row 9, column 4, so 15 - 9 gives its six rows over the
    // floor. The gas is in row 14, directly on the floor, at columns 10 and 14. Moving the floor
    // or the start changes that height.
    return {.name = "Watchtower",
            .columns = 24,
            .rows = kRows,
            .back =
                {
                    "bbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbwwwwbbbbbbbbwwwwbbb",
                    "bbbbbwwwwbbbbbbbbwwwwbbb",
                    "bbbbbwwwwbbbbbbbbwwwwbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbb",
                },
            .front =
                {
                    "ssssssssssssssssssssssss",
                    "s......................s",
                    "s......................s",
                    "s......................s",
                    "s......................s",
                    "s......................s",
                    "s......................s",
                    "s......................s",
                    "s......................s",
                    "s......................s",
                    "s......................s",
                    "s......................s",
                    "s......................s",
                    "s......................s",
                    "s......................s",
                    "ffffffffffffffffffffffff",
                },
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .stamps =
                {
                    "........................",
                    "........................",
                    "........................",
                    "........................",
                    "........................",
                    "........................",
                    "........................",
                    "........................",
                    "........................",
                    "....C...................",
                    "........................",
                    "........................",
                    "........................",
                    "........................",
                    "..........7...7.........",
                    "........................",
                },
            .ownLegend = {{'C', kStartWearingTheChopper, kStamps}, {'7', kGas, kStamps}}};
}
