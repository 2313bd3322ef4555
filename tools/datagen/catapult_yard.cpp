/*
 * Supplies one sample room in two parts: four piece sets, and a plan that places pieces from them.
 * Both parts take piece numbers and layers from the same constants, so a piece is put into the
 * layer its set was built with. The plan's own legend ties characters to those constants, and
 * PlaceGrid reads it ahead of the shared legend.
 */
#include "catapult_yard.h"

#include "set_builder.h"

namespace {
// The grids in CatapultYard must keep to this size: 14 strings of exactly 40 characters, or
// PlaceGrid reports them and skips the rows of wrong length.
constexpr int16_t kColumns = 40, kRows = 14;
constexpr uint8_t kLowHayBehind = 3, kWalls = 4, kMachines = 6, kClocks = 7;
constexpr uint32_t kTimber = 0x8A5A2A, kGold = 0xE0C040, kClockFace = 0xD0D0C0, kHay = 0xD0B030;

// Pieces the game knows by their global numbers.
constexpr uint16_t kCatapult = 2445, kTowerClock = 4238;
// The run covers 3920 to 3939; the room itself places only the first, as 'y'.
constexpr uint16_t kFirstTreasure = 3920, kTreasures = 20;
constexpr uint16_t kSecretWall = 897;
// A low haystack's left and right halves, standing in the wall layer or
// behind it.
constexpr uint16_t kLowHay = 3725, kLowHayBehindIt = 3729;
}  // namespace

// The low haystack's set spans six numbers from 3725, which takes in both pairs: 3725 and 3726 for
// the wall layer, 3729 and 3730 for behind it. The numbers 3727 and 3728 between them are not
// added.
std::vector<SamplePieceSet> CatapultYardPieceSets() {
    using enum PieceArt;
    return {
        SetBuilder("Catapult", kCatapult, 1, 1).Add({kCatapult}, "catapult", kMarker, kTimber, kNoMask, kMachines).Done(),
        SetBuilder("Low Haystack", kLowHay, 6, 1)
            .Add({kLowHay, kLowHay + 1}, "low hay", kMarker, kHay, kNoMask, kWalls)
            .Add({kLowHayBehindIt, kLowHayBehindIt + 1}, "low hay", kMarker, kHay, kNoMask, kLowHayBehind)
            .Done(),
        SetBuilder("Tower Clock", kTowerClock, 1, 1)
            .Add({kTowerClock}, "tower clock", kMarker, kClockFace, kNoMask, kClocks)
            .Done(),
        SetBuilder("Treasures", kFirstTreasure, kTreasures, 1)
            .AddRun(kFirstTreasure, kTreasures, "treasure", kMarker, kGold, kNoMask, kWalls)
            .Done(),
    };
}

// Positions count from 0. The secret wall fills column 10 from row 3 down to row 12, just above
// the floor; the catapult stands at column 29, and the ledge in row 11 covers columns 31 to 38. So
// 'C' in row 12 puts piece 2445 into layer 6 of cell (29, 12). The set names listed in the plan
// repeat those given to SetBuilder above, so a rename has to be made in both places.
RoomPlan CatapultYard() {
    return {.name = "Catapult Yard",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {
                "ssssssssssssssssssssssssssssssssssssssss",
                "s......................................s",
                "s......................................s",
                "s.........X............................s",
                "s.........X............................s",
                "s.........X............................s",
                "s.........X......................O.....s",
                "s.........X............................s",
                "s.........X............................s",
                "s.........X............................s",
                "s.........X............................s",
                "s.........X....................ffffffffs",
                "s<}jJ..y..X..................C.........s",
                "ffffffffffffffffffffffffffffffffffffffff",
            },
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Range Walls", "Haystack", "Low Haystack", "Catapult", "Tower Clock", "Treasures"},
            .stamps = {
                "........................................",
                "........................................",
                "........................................",
                "........................................",
                "........................................",
                "........................................",
                "........................................",
                "........................................",
                "........................................",
                "........................................",
                "....................................@...",
                "........................................",
                "........................................",
                "........................................",
            },
            .ownLegend = {
                {'X', kSecretWall, kWalls},
                {'j', kLowHay, kWalls},
                {'J', uint16_t(kLowHay + 1), kWalls},
                {'C', kCatapult, kMachines},
                {'O', kTowerClock, kClocks},
                {'y', kFirstTreasure, kWalls},
            }};
}
