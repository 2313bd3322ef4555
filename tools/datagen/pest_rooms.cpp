#include "pest_rooms.h"

namespace {
constexpr uint16_t kBombWallLeft = 1408, kBombWallRight = 1409, kRopeThroughPlatform = 1664;
constexpr uint16_t kRopeMiddle = 276;  // of "Basic Stuff"
constexpr int16_t kMarkers = 8;
constexpr uint32_t kBombWallStone = 0x7A6A5A, kPlatformWood = 0x8A5A2A;
}  // namespace

std::vector<SamplePieceSet> PestRoomPieceSets() {
    using enum PieceArt;
    return {{.name = "Pest Run",
             .basePiece = kBombWallLeft,
             .piecesH = 2,
             .piecesV = 2,
             .hidden = 0,
             .isPrivate = 0,
             .pieces = {{.what = "bomb wall's left half", .column = 0, .row = 0, .art = kTinted, .mask = kWallMask,
                         .prop = 1, .layer = 4, .hue = kBombWallStone},
                        {.what = "bomb wall's right half", .column = 1, .row = 0, .art = kTinted,
                         .mask = kWallMask, .prop = 1, .layer = 4, .hue = kBombWallStone, .variant = 1},
                        {.what = "rope through a platform", .column = 0, .row = 1, .art = kTinted,
                         .mask = kRopeThroughPlatformMask, .prop = 1, .layer = 4, .hue = kPlatformWood}}}};
}

// The hero starts under the spider. A rat walks the platform over the two
// ropes, the left one marked against climbing down; the grub crawls the
// ledge whose right end is a drop point; a snake crawls the floor between
// the hero and a wall, through the bomb wall's crack; the exit stamp lies
// at the floor's right end. Its left side leads to "Boss Pool", its right
// side, beyond the wall, up to "Upper Gallery".
RoomPlan PestRun() {
    return {.name = "Pest Run",
            .columns = 30,
            .rows = 14,
            .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front =
                {
                    "ssssssssssssssssssssssssssssss",
                    "s............................s",
                    "s.....P......................s",
                    "s............................s",
                    "s..R.........................s",
                    "s.fffffff|ff|fffff...........s",
                    "s........:..:................s",
                    "s........:..:......U.........s",
                    "s........:..:....ffff........s",
                    "s........:..:................s",
                    "(............................)",
                    "(............................)",
                    "(.....@....S....LM....s......)",
                    "ffffffffffffffffffffffffffffff",
                },
            .sideExits = {"Boss Pool", "Upper Gallery"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Pest Run"},
            .stamps =
                {
                    ".+............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    ".........n....................",
                    "..............................",
                    "..............................",
                    "....................D.........",
                    "..............................",
                    "..............................",
                    "..............................",
                    "............................E.",
                    "..............................",
                },
            .ownLegend = {
                {'+', 2320, 8},  // the room plays "Frantic"
                {'|', kRopeThroughPlatform, 4},
                {':', kRopeMiddle, 4},
                {'L', kBombWallLeft, 4},
                {'M', kBombWallRight, 4},
                {'R', 257, kMarkers},
                {'S', 258, kMarkers},
                {'U', 262, kMarkers},
                {'P', 261, kMarkers},
                {'n', 3085, kMarkers},  // no rope descent
                {'D', 3342, kMarkers},  // drop point
                {'E', 3600, kMarkers},  // pest exit
            }};
}
