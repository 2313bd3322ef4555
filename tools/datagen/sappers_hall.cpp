#include "sappers_hall.h"

#include "set_builder.h"

namespace {

constexpr int16_t kColumns = 36, kRows = 14;
constexpr uint8_t kDoorLayer = 2, kWallLayer = 4, kStamps = 8;
constexpr uint32_t kBrick = 0x7A6A5A, kRubble = 0x4A4038, kWood = 0x8A5A2A, kSecretStone = 0x807060;

// The tall walls' rows, each a run of three: the one-cell wall's piece,
// then the two-cell wall's two. The walls stand three rows high, the
// middle pieces twice over the foot.
constexpr uint16_t kTallMiddle = 1920, kTallFoot = 2176;
// A blasted tall wall: 1415 over 1669 over 1671, and 1416 over 1670 over
// 1672 for the two-cell one, whose second column goes ("Range Rubble"
// gives 1669 and 1670).
constexpr uint16_t kRubbleTop = 1415, kRubbleFoot = 1671;
constexpr uint16_t kBoards = 8237;
// The second layer's closed secret doors: narrow 2635 over 2891, wide
// 2636, 2637 over 2892, 2893. Open, they show the pieces of "Open Secret
// Doors".
constexpr uint16_t kSecretDoors = 2635;
constexpr uint16_t kLever = 1556, kFirstSwitchStamp = 1802, kBombs = 5;

}  // namespace

std::vector<SamplePieceSet> SappersHallPieceSets() {
    using enum PieceArt;
    return {
        SetBuilder("Tall Walls", kTallMiddle, 3, 2)
            .AddRun(kTallMiddle, 3, "tall wall's middle", kTinted, kBrick, kWallMask, kWallLayer)
            .AddRun(kTallFoot, 3, "tall wall's foot", kTinted, kBrick, kWallMask, kWallLayer)
            .Done(),
        SetBuilder("Tall Rubble", kRubbleTop, 2, 2)
            .AddRun(kRubbleTop, 2, "blasted tall wall's top", kMarker, kRubble, kNoMask, kWallLayer)
            .AddRun(kRubbleFoot, 2, "blasted tall wall's foot", kMarker, kRubble, kNoMask, kWallLayer)
            .Done(),
        SetBuilder("Boards", kBoards, 1, 1).Add({kBoards}, "boards", kTinted, kWood, kWallMask, kWallLayer).Done(),
        SetBuilder("Second Layer Secret Doors", kSecretDoors, 3, 2)
            .AddRun(kSecretDoors, 3, "secret door of the second layer", kTinted, kSecretStone, kWallMask, kDoorLayer)
            .AddRun(kSecretDoors + 256, 3, "its second row", kTinted, kSecretStone, kWallMask, kDoorLayer)
            .Done(),
    };
}

// The floor is row 13; the walls stand in rows 10 to 12: the tall one at
// column 8, the two-cell one at columns 13 and 14, the boarded stone wall
// at column 19 (boards in row 12). The levers hang in row 11 at columns 22
// and 25, the secret doors fill rows 11 and 12, the narrow at column 28,
// the wide at columns 31 and 32. The hero starts at column 2, the bombs lie
// at column 4.
RoomPlan SappersHall() {
    return {.name = "Sapper's Hall",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {"ssssssssssssssssssssssssssssssssssss", "s..................................s",
                      "s..................................s", "s..................................s",
                      "s..................................s", "s..................................s",
                      "s..................................s", "s..................................s",
                      "s..................................s", "s..................................s",
                      "s.......4....56....s...............s", "s.......4....56....s..L..L..N..PQ..s",
                      "s.......7....89....B........n..pq..s", "ffffffffffffffffffffffffffffffffffff"},
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Tall Walls", "Tall Rubble", "Range Rubble", "Boards", "Second Layer Secret Doors",
                          "Open Secret Doors"},
            .stamps = {"....................................", "....................................",
                       "....................................", "....................................",
                       "....................................", "....................................",
                       "....................................", "....................................",
                       "....................................", "....................................",
                       "....................................", "......................A..C..A...C...",
                       "..@.O...............................", "...................................."},
            .ownLegend = {{'4', kTallMiddle, kWallLayer},
                          {'5', kTallMiddle + 1, kWallLayer},
                          {'6', kTallMiddle + 2, kWallLayer},
                          {'7', kTallFoot, kWallLayer},
                          {'8', kTallFoot + 1, kWallLayer},
                          {'9', kTallFoot + 2, kWallLayer},
                          {'B', kBoards, kWallLayer},
                          {'L', kLever, kWallLayer},
                          {'N', kSecretDoors, kDoorLayer},
                          {'n', kSecretDoors + 256, kDoorLayer},
                          {'P', kSecretDoors + 1, kDoorLayer},
                          {'Q', kSecretDoors + 2, kDoorLayer},
                          {'p', kSecretDoors + 257, kDoorLayer},
                          {'q', kSecretDoors + 258, kDoorLayer},
                          {'A', kFirstSwitchStamp, kStamps},
                          {'C', kFirstSwitchStamp + 1, kStamps},
                          {'O', kBombs, kStamps}}};
}
