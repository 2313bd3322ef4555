#include "throwing_range.h"

#include <initializer_list>

namespace {

constexpr int16_t kColumns = 32, kRows = 14;
constexpr uint8_t kGraves = 3, kWalls = 4, kSecrets = 5, kBelts = 6, kHooks = 7, kStamps = 8;
constexpr uint32_t kBrick = 0x7A6A5A, kRubble = 0x4A4038, kSecretStone = 0x6A6460, kGrave = 0x8A8A8A,
                   kWood = 0x8A5A2A, kBucketWood = 0x6A4A2A;

// Pieces the game knows by their global numbers.
constexpr uint16_t kSecretCover = 898;  // any piece of layer 5 hides a secret
constexpr uint16_t kCrossTop = 4833, kBoards = 1867, kBucketHandle = 2956, kBeltRight = 2680;

// Pieces of one look, given by their global numbers.
struct PieceGroup {
    std::initializer_list<uint16_t> numbers;
    const char* what;
    PieceArt art;
    int16_t mask;
    uint8_t layer;
    uint32_t hue;
};

// A set whose pieces each sit in the column and row of the set's grid that
// gives them their numbers: n of a set with base b in column (n AND 0xFF) -
// (b AND 0xFF), row n / 256 - b / 256.
SamplePieceSet NumberedSet(const char* name, uint16_t base, int16_t columns, int16_t rows,
                           std::initializer_list<PieceGroup> groups) {
    SamplePieceSet set{.name = name, .basePiece = base, .piecesH = columns, .piecesV = rows, .hidden = 0};
    for (const PieceGroup& group : groups) {
        int variant = 0;
        for (const uint16_t n : group.numbers)
            set.pieces.push_back(SamplePiece{.what = group.what,
                                             .column = int16_t((n & 0xFF) - (base & 0xFF)),
                                             .row = int16_t(n / 256 - base / 256),
                                             .art = group.art,
                                             .mask = group.mask,
                                             .prop = int16_t(group.art == PieceArt::kTinted ? 1 : 2),
                                             .layer = group.layer,
                                             .hue = group.hue,
                                             .variant = variant++});
    }
    return set;
}

}  // namespace

std::vector<SamplePieceSet> ThrowingRangePieceSets() {
    using enum PieceArt;
    return {
        NumberedSet("Range Walls", 896, 3, 2,
                    {{{1152, 1153, 1154}, "blastable wall's top", kTinted, kWallMask, kWalls, kBrick},
                     {{896, 897}, "secret wall", kTinted, kWallMask, kWalls, kSecretStone},
                     {{kSecretCover}, "secret cover", kTinted, kNoMask, kSecrets, kSecretStone}}),
        NumberedSet("Range Rubble", 1410, 5, 2,
                    {{{1410}, "blastable wall's second column", kTinted, kWallMask, kWalls, kBrick},
                     {{1413, 1414, 1669, 1670}, "blasted wall", kMarker, kNoMask, kWalls, kRubble}}),
        NumberedSet("Range Crosses", kCrossTop, 1, 3,
                    {{{4833, 5089}, "grave cross", kMarker, kNoMask, kGraves, kGrave},
                     {{5345}, "broken cross", kMarker, kNoMask, kGraves, kRubble}}),
        NumberedSet("Range Boards", 1099, 3, 4,
                    {{{1867, 1868}, "boards", kMarker, kNoMask, kGraves, kWood},
                     {{1099, 1100, 1101, 1355, 1356, 1357}, "broken boards", kMarker, kNoMask, kGraves, kRubble}}),
        NumberedSet("Range Bucket", 2700, 2, 2,
                    {{{2700, 2701, 2956, 2957}, "bucket hook and handle", kMarker, kNoMask, kHooks, kBucketWood}}),
    };
}

// The hero starts by the entrance on the left. Stamps build the secret wall
// (column 5) and the blastable wall (columns 9 and 10, its stamp on the
// secret passage's first cell); the passage runs along row 10 and down
// column 12, and the cover in row 9 touches it only at a corner. The last
// cross to break fires the any-switch, which opens the barrier by the far
// wall. A bomb lies by the entrance and rocks on the belt. The right edge
// leads into "Chopper Loft": by the floor once the barrier is open, and
// high up for the flying hero, who coming in that way is centred on the
// marker in its row 6.
RoomPlan ThrowingRange() {
    return {.name = "Throwing Range",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front =
                {
                    "ssssssssssssssssssssssssssssssss",
                    "s..............................s",
                    "s...............................",
                    "s...............................",
                    "s...............................",
                    "s...............................",
                    "s...............................",
                    "s...............................",
                    "s...............................",
                    "s............Q.................s",
                    "(........QQQQ.................G)",
                    "(...........Q..R.N.N..........H)",
                    "(.@.........Q..O.C.C.JK....UV.I)",
                    "ffffffffffffffffffffffffffffffff",
                },
            .sideExits = {"Trap Hall", "Chopper Loft"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Pest Run", "Range Walls", "Range Rubble", "Graveyard", "Range Crosses", "Range Boards",
                          "Belts", "Range Bucket", "Barriers"},
            .stamps =
                {
                    "................................",
                    "................................",
                    "...............................}",
                    "............................m..}",
                    "...............................}",
                    "...............................}",
                    "...............................+",  // the marker a flier coming in this way is centred on
                    "...............................}",
                    "...............................}",
                    "....t...................t.......",
                    ".........A....................*.",
                    "................................",
                    "....5S...................1......",
                    "........................rrrr....",
                },
            .ownLegend = {
                {'Q', kSecretCover, kSecrets},
                {'R', 4832, kGraves},  // the tombstone's top
                {'O', 5088, kGraves},  // and its foot
                {'N', kCrossTop, kGraves},
                {'C', uint16_t(kCrossTop + 256), kGraves},
                {'J', kBoards, kGraves},
                {'K', uint16_t(kBoards + 1), kGraves},
                {'r', kBeltRight, kBelts},
                {'U', kBucketHandle, kHooks},
                {'V', uint16_t(kBucketHandle + 1), kHooks},
                {'G', 285, kWalls},  // the barrier, closed
                {'H', 541, kWalls},
                {'I', 797, kWalls},
                {'S', 1042, kStamps},  // a secret wall
                {'A', 275, kStamps},   // a blastable wall two cells wide
                {'*', 1810, kStamps},  // the any-switch
                {'t', 16, kStamps},    // a torch
                {'m', 1038, kStamps},  // moths
                {'5', 5, kStamps},     // a bomb
                {'1', 1, kStamps},     // rocks
                {'}', 2057, kStamps},  // the flying hero's way into "Chopper Loft"
                {'+', 3086, kStamps},  // the centring marker
            }};
}
