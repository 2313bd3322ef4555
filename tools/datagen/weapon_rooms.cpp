#include "weapon_rooms.h"

namespace {
constexpr int16_t kMarkers = 8, kBarrierLayer = 4, kBeltLayer = 6;
constexpr uint16_t kLeftBelt = 2424, kRightBelt = 2680, kCrossbow = 8609;
constexpr uint32_t kBeltHue = 0x505860, kTerminalHue = 0x30A060;
constexpr int16_t kTerminalLayer = 3, kSwitchLayer = 4;
// The terminals: the chain's own (on the cell above the chain) and the
// custom-level slots' 0 to 3 (three rows above it, one cell left; the first
// slot's is "Laboratory Tubes"' label of the same slot).
constexpr uint16_t kTerminals = 15563, kChainTerminal = 15823, kSlotTerminals[] = {16073, 15563, 15564, 15565};
constexpr uint16_t kChain = 794, kChainTop = 538, kLever = 1556;

SamplePiece Terminal(const char* what, uint16_t number, int variant) {
    return {.what = what, .column = int16_t((number & 0xFF) - (kTerminals & 0xFF)),
            .row = int16_t(number / 256 - kTerminals / 256), .art = PieceArt::kTinted, .mask = kNoMask, .prop = 1,
            .layer = uint8_t(kTerminalLayer), .hue = kTerminalHue, .variant = variant};
}
}  // namespace

std::vector<SamplePieceSet> WeaponPieceSets() {
    using enum PieceArt;
    return {{.name = "Belts",
             .basePiece = kLeftBelt,
             .piecesH = 1,
             .piecesV = 2,
             .hidden = 0,
             .isPrivate = 0,
             .pieces = {{.what = "belt running left", .column = 0, .row = 0, .art = kTinted, .mask = kNoMask,
                         .prop = 1, .layer = kBeltLayer, .hue = kBeltHue},
                        {.what = "belt running right", .column = 0, .row = 1, .art = kTinted, .mask = kNoMask,
                         .prop = 1, .layer = kBeltLayer, .hue = kBeltHue, .variant = 1}}},
            {.name = "Terminals",
             .basePiece = kTerminals,
             .piecesH = 5,
             .piecesV = 2,
             .hidden = 0,
             .isPrivate = 0,
             .pieces = {Terminal("terminal of the second custom set", kSlotTerminals[1], 2),
                        Terminal("terminal of the third custom set", kSlotTerminals[2], 3),
                        Terminal("terminal of the fourth custom set", kSlotTerminals[3], 4),
                        Terminal("terminal over a chain", kChainTerminal, 5)}}};
}

// The hero starts at the left of the floor, under the ledge, where the
// shovel lies and the crossbow once he has won it. The barrier stands
// three cells high near the right wall, the pool three cells wide on the
// floor between; a mace lies beyond the pool, a hammer behind the barrier.
// A shelf with a belt running left hangs over the pool's right end, so that
// what lies on it is carried off into the water; a shelf with a belt
// running right hangs over the floor at the left.
RoomPlan Arsenal() {
    return {.name = "Arsenal",
            .columns = 20,
            .rows = 14,
            .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbb"),
            .front =
                {
                    "ssssssssssssssssssss",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "sffffff............s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s...ff.......ff....s",
                    "(..............A...)",
                    "(..............B...)",
                    "(.........~~~..C...)",
                    "ffffffffffffffffffff",
                },
            .sideExits = {"Computer Room", "Gatehouse"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Water", "Barriers", "Belts"},
            .stamps =
                {
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "...S.X..............",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "....>>.......<<.....",
                    "....................",
                    "....................",
                    "..@..........M...H..",
                    "....................",
                },
            .ownLegend = {
                {'A', 285, kBarrierLayer},  // barrier, top
                {'B', 541, kBarrierLayer},  // middle
                {'C', 797, kBarrierLayer},  // bottom
                {'M', 11, kMarkers},        // mace
                {'S', 12, kMarkers},        // shovel
                {'H', 13, kMarkers},        // hammer
                {'X', kCrossbow, kMarkers},  // once won
                {'<', kLeftBelt, kBeltLayer},
                {'>', kRightBelt, kBeltLayer},
            }};
}

// Four terminal chains, one a custom-level slot, each under the terminal it
// works, with the slot's screen three rows higher and one cell left; a
// lever on no channel at the right. Its right edge leads into "Arsenal",
// its left edge into "Puzzle Room".
RoomPlan ComputerRoom() {
    return {.name = "Computer Room",
            .columns = 20,
            .rows = 15,
            .back = std::vector<const char*>(15, "bbbbbbbbbbbbbbbbbbbb"),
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
                    "s.0...1...2...3....s",
                    "s..................s",
                    "s..................s",
                    "...T...T...T...T....",
                    "...|...|...|...|.L..",
                    "....................",
                    "ffffffffffffffffffff",
                },
            .sideExits = {"Puzzle Room", "Arsenal"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Laboratory Tubes", "Terminals"},
            .stamps =
                {
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "(..^...^...^...^...)",
                    "(..................)",
                    "(@.................)",
                    "....................",
                },
            .ownLegend = {
                {'0', kSlotTerminals[0], kTerminalLayer},
                {'1', kSlotTerminals[1], kTerminalLayer},
                {'2', kSlotTerminals[2], kTerminalLayer},
                {'3', kSlotTerminals[3], kTerminalLayer},
                {'T', kChainTerminal, kTerminalLayer},
                {'^', kChainTop, kSwitchLayer},
                {'|', kChain, kSwitchLayer},
                {'L', kLever, kSwitchLayer},
            }};
}
