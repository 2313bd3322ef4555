#include "grand_stairway.h"

#include "set_builder.h"

namespace {

constexpr int16_t kColumns = 76, kRows = 14;
constexpr uint8_t kStructures = 4, kStamps = 8;
constexpr uint32_t kStairStone = 0x8A8278, kOwnStone = 0x7A6A9A, kBrass = 0xC0A040, kTorchWood = 0x6A4A2A;

// The second style's steps are the standard ones eight columns on: their
// four rows, the landings' row left out (its first pieces are the walls').
constexpr uint16_t kSecondStyleSteps = 128;
// The room's own steps: a block laid out as the standard steps are, the
// stair-step property on its top row's fifth piece, so that it and the
// piece before it are the own style's right- and left-going top steps.
constexpr uint16_t kOwnSteps = 21000, kOwnTopStep = kOwnSteps + 4;
constexpr int16_t kStairStepProperty = 249;
constexpr uint16_t kTelescope = 20010, kStairwayTorch = 19430;

}  // namespace

std::vector<SamplePieceSet> GrandStairwayPieceSets() {
    using enum PieceArt;
    SamplePieceSet own = SetBuilder("Own Stairs", kOwnSteps, 8, 4)
                             .AddRun(kOwnSteps, 8, "own steps' top row", kStairSteps, 0, kNoMask, kStructures)
                             .AddRun(kOwnSteps + 256, 8, "own steps' second row", kStairSteps, 0, kNoMask, kStructures)
                             .AddRun(kOwnSteps + 512, 8, "own steps' third row", kTinted, kOwnStone, kNoMask, kStructures)
                             .AddRun(kOwnSteps + 768, 8, "own steps' landings", kTinted, kOwnStone, kNoMask, kStructures)
                             .Done();
    for (SamplePiece& piece : own.pieces)
        if (piece.row == 0 && piece.column == kOwnTopStep - kOwnSteps) piece.prop = kStairStepProperty;
    return {
        SetBuilder("Stairway Steps", kSecondStyleSteps, 8, 3)
            .AddRun(kSecondStyleSteps, 8, "second style's top row", kStairSteps, 0, kNoMask, kStructures)
            .AddRun(kSecondStyleSteps + 256, 8, "second style's second row", kStairSteps, 0, kNoMask, kStructures)
            .AddRun(kSecondStyleSteps + 512, 8, "second style's third row", kTinted, kStairStone, kNoMask, kStructures)
            .Done(),
        own,
        SetBuilder("Telescope", kTelescope, 1, 1)
            .Add({kTelescope}, "telescope", kTinted, kBrass, kNoMask, kStructures)
            .Done(),
        SetBuilder("Stairway Torch", kStairwayTorch, 1, 1)
            .Add({kStairwayTorch}, "stairway torch holder", kBar, kTorchWood, kNoMask, kStructures)
            .Done(),
    };
}

// The ledges lie in row 9, the floor in row 13; a stair stamp stands in row
// 8 over a ledge's end (the left end of a flight down to the left, the
// right end of one down to the right). A flight with a half step first
// starts half a step below a stone ledge: its stamp stands in row 10, under
// the ledge's right end (down to the right) or left of its left end (down
// to the left). The flights reach the floor without meeting. The telescope,
// where the hero starts, stands at column 43 and the torch's holder at
// column 63, each between two flights.
RoomPlan GrandStairway() {
    return {.name = "Grand Stairway",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(
                kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {"ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
                      "s..........................................................................s",
                      "s..........................................................................s",
                      "s..........................................................................s",
                      "s..........................................................................s",
                      "s..........................................................................s",
                      "s..........................................................................s",
                      "s..........................................................................s",
                      "s..........................................................................s",
                      "sfff................ssss................ffffff...............ffffff........s",
                      "s..........................................................................s",
                      "s..............................................................i...........s",
                      "s..........................................O...............................s",
                      "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Workshop Stairs", "Stairway Steps", "Own Stairs", "Telescope", "Stairway Torch"},
            .stamps = {"............................................................................",
                       "............................................................................",
                       "............................................................................",
                       "............................................................................",
                       "............................................................................",
                       "............................................................................",
                       "............................................................................",
                       "............................................................................",
                       "...3....................................6....7...............8....9.........",
                       "............................................................................",
                       "...................4...5....................................................",
                       "............................................................................",
                       "...........................................@................................",
                       "............................................................................"},
            .ownLegend = {{'3', 3073, kStamps},  // down to the right
                          {'4', 3074, kStamps},  // down to the left, a half step first
                          {'5', 3075, kStamps},  // down to the right, a half step first
                          {'6', 3076, kStamps},  // down to the left, second style
                          {'7', 3077, kStamps},  // down to the right, second style
                          {'8', 3078, kStamps},  // down to the left, the room's own style
                          {'9', 3079, kStamps},  // down to the right, the room's own style
                          {'O', kTelescope, kStructures},
                          {'i', kStairwayTorch, kStructures}}};
}
