/*
 * Describes the throne room as data: a piece set holding the throne, and a room plan whose
 * character grids place pieces and stamps. A character in the grids stands for a piece number and
 * a layer, found in the room's own legend or, for common ones such as stone and floor, in the
 * shared RoomLegend. The throne ties the two functions together, as the plan names the set and
 * places its piece by the same number.
 */
#include "black_knight_rooms.h"

namespace {
// The front and stamps grids must keep 14 strings of 20 characters; the back wall repeats one such
// string kRows times.
constexpr int16_t kColumns = 20, kRows = 14;
constexpr uint8_t kLevers = 4, kObjects = 6, kStamps = 8;
constexpr uint16_t kThrone = 12080, kChandelier = 13358, kLever = 1556, kSword = 8608;
// Each channel is stamped twice: on a lever's cell in row 11 (columns 5 and 7) and in column 10 by
// the chandelier (rows 2 and 3). Moving a lever or the chandelier means moving its channel stamps
// too.
constexpr uint16_t kChannel0 = 1802, kChannel1 = 1803;
constexpr uint16_t kElixirs = 13360;  // an elixir now and then while the knight fights on foot
constexpr uint32_t kThroneHue = 0x402818;
}  // namespace

// The set's name must match the entry in the room's pieceSets. It is one piece by one, so kThrone
// is its only number.
std::vector<SamplePieceSet> BlackKnightPieceSets() {
    return {{.name = "Black Knight's Throne",
             .basePiece = kThrone,
             .piecesH = 1,
             .piecesV = 1,
             .hidden = 0,
             .isPrivate = 0,
             .pieces = {{.what = "the black knight's throne", .column = 0, .row = 0, .art = PieceArt::kTinted,
                         .mask = kNoMask, .prop = 1, .layer = kObjects, .hue = kThroneHue}}}};
}

// The room's own characters are hex escapes, which take in every hex digit that follows: a '.'
// ends them, but a legend letter such as 'd' or 'f' directly after one would be read as part of
// it.
RoomPlan BlackKnightsThroneRoom() {
    return {.name = "Black Knight's Throne Room",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbb"),
            .front =
                {
                    "ssssssssssssssssssss",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "sffff..............s",
                    "s..................s",
                    "s.d................s",
                    "s.d..\xE3.\xE3...........s",
                    "s.d............\xE0...s",
                    "ffffffffffffffffffff",
                },
            .sideExits = {},
            .doorExits = 2,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Black Knight's Throne"},
            .doorExitNames = {"", "Great Hall"},
            .stamps =
                {
                    "....................",
                    "....................",
                    ".........>\xE4.........",
                    ".........\xE1\xE5.........",
                    "....................",
                    "....................",
                    "....................",
                    ".\xE7..................",
                    "....................",
                    "....................",
                    "....................",
                    ".1...\xE4.\xE5............",
                    "...@.....\xE6..........",
                    "....................",
                },
            .ownLegend = {
                {'\xE0', kThrone, kObjects},
                {'\xE1', kChandelier, kStamps},
                {'\xE3', kLever, kLevers},
                {'\xE4', kChannel0, kStamps},  // channel 0: the left lever and the chandelier's mount
                {'\xE5', kChannel1, kStamps},  // channel 1: the right lever and the chandelier's top
                {'\xE6', kSword, kStamps},
                {'\xE7', kElixirs, kStamps},  // on the ledge
            }};
}
