#include "gauntlet.h"

namespace {
constexpr int16_t kColumns = 100, kRows = 14;
constexpr int16_t kMarkers = 8, kPlants = 4;
// The stem a pod opening left grows from (of "Plant Stems").
constexpr uint16_t kStemLeft = 9520;
// A marker's tiers: the base acts on every skill, base + 256 from
// Intermediate on, base + 512 on Advanced alone.
constexpr uint16_t kIntermediate = 256, kAdvanced = 512;

PieceLegend Marker(char symbol, uint16_t piece) { return {symbol, piece, kMarkers}; }
}  // namespace

// Left to right past the start's screen: the snake nest and a stalactite of
// the second shape, which act on every skill; then, kind by kind, the
// Intermediate marker (lower-case) beside the Advanced one (upper-case):
// under the ceiling the spiders and stalactites, in the air the crows,
// mosquitoes and books, lower the eyes, and on the floor the walkers, the
// nests, the guards and the pods on their stems.
RoomPlan Gauntlet() {
    return {.name = "Gauntlet",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {
                "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
                "s..................................................................................................s",
                "s..................................................................................................s",
                "s..................................................................................................s",
                "s..................................................................................................s",
                "s..................................................................................................s",
                "s..................................................................................................s",
                "s..................................................................................................s",
                "s..................................................................................................s",
                "s..................................................................................................s",
                "s..................................................................................................s",
                "s..................................................................................................s",
                "s.....................................................................................!!...........s",
                "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
            },
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Plant Stems"},
            .stamps = {
                "....................................................................................................",
                "............................l.......iI...............T..............tL..............................",
                "....................................................................................................",
                "....................................................................................................",
                "........................................cC..............mM..............qQ..........................",
                "....................................................................................................",
                "..............................................14..............25..............36....................",
                "....................................................................................................",
                "....................................................................................................",
                "....................................................................................................",
                "....................................................................................................",
                "....................................................................................................",
                "..@.......................y.....rR.....S....gG....nN....eE....uU....aA....oO....kK....pP....vV......",
                "....................................................................................................",
            },
            .ownLegend = {
                {'!', kStemLeft, kPlants},
                Marker('y', 266),   // the snake nest
                Marker('l', 1026),  // a stalactite of the second shape
                Marker('r', 257 + kIntermediate),  Marker('R', 257 + kAdvanced),   // rats
                Marker('S', 258 + kAdvanced),                                       // a snake
                Marker('c', 259 + kIntermediate),  Marker('C', 259 + kAdvanced),   // crows
                Marker('m', 260 + kIntermediate),  Marker('M', 260 + kAdvanced),   // mosquitoes
                Marker('i', 261 + kIntermediate),  Marker('I', 261 + kAdvanced),   // spiders
                Marker('g', 262 + kIntermediate),  Marker('G', 262 + kAdvanced),   // grubs
                Marker('n', 265 + kIntermediate),  Marker('N', 265 + kAdvanced),   // rat nests
                Marker('e', 266 + kIntermediate),  Marker('E', 266 + kAdvanced),   // snake nests
                Marker('u', 267 + kIntermediate),  Marker('U', 267 + kAdvanced),   // mutants
                Marker('a', 268 + kIntermediate),  Marker('A', 268 + kAdvanced),   // guards
                Marker('o', 269 + kIntermediate),  Marker('O', 269 + kAdvanced),   // brooms
                Marker('k', 270 + kIntermediate),  Marker('K', 270 + kAdvanced),   // buckets
                Marker('q', 271 + kIntermediate),  Marker('Q', 271 + kAdvanced),   // books
                Marker('p', 272 + kIntermediate),  Marker('P', 272 + kAdvanced),   // pods
                Marker('T', 1025 + kAdvanced),                                      // a stalactite
                Marker('t', 1026 + kIntermediate), Marker('L', 1026 + kAdvanced),  // of the second shape
                Marker('1', 1027 + kIntermediate), Marker('4', 1027 + kAdvanced),  // burning eyes
                Marker('2', 1028 + kIntermediate), Marker('5', 1028 + kAdvanced),  // medusas
                Marker('3', 1029 + kIntermediate), Marker('6', 1029 + kAdvanced),  // slime eyes
                Marker('v', 1030 + kIntermediate), Marker('V', 1030 + kAdvanced),  // crossbow guards
            }};
}
