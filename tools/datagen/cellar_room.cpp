/*
 * Supplies a walled room as plain data, together with the piece sets it can be drawn with. Plan
 * and sets meet only by name, so renaming a set here means changing the same string in the plan's
 * list. Both functions build a fresh value on every call and share no state, so they can be called
 * in either order.
 */
#include "cellar_room.h"

namespace {

// A step piece that the stairs of the room are built from ends a pair: the
// piece before it in its set is the pair's first.
constexpr int16_t kStepPairProperty = 249;

}  // namespace

std::vector<SamplePieceSet> CellarPieceSets() {
    using enum PieceArt;
    // The bare values in a piece are its name, column, row, art, mask, property and layer. Column
    // 1 makes the paired step piece 0x3001, directly after 0x3000; keep the two adjacent, since
    // the pair property refers to the piece before it.
    return {
        {.name = "Stone Steps",
         .basePiece = kStoneSteps,
         .piecesH = 2,
         .piecesV = 1,
         .hidden = 0,
         .isPrivate = 0,
         .pieces = {{"step", 0, 0, kStairSteps, kRisingStairsMask, 2, 3},
                    {"paired step", 1, 0, kStairSteps, kRisingStairsMask, kStepPairProperty, 3}}},
        {.name = "Water",
         .basePiece = kWaterPiece,
         .piecesH = 1,
         .piecesV = 1,
         .hidden = 0,
         .isPrivate = 0,
         .pieces = {{"water", 0, 0, PieceArt::kWater, kWaterMask, 7, 6}}},
        // Water whose surface glints where it lies in view.
        {.name = "Water Glints",
         .basePiece = kGlintingWater,
         .piecesH = 1,
         .piecesV = 1,
         .hidden = 0,
         .isPrivate = 0,
         .pieces = {{"glinting water", 0, 0, PieceArt::kWater, kWaterMask, 7, 6}}},
        {.name = "Tangled Roots",
         .basePiece = kRootsPiece,
         .piecesH = 1,
         .piecesV = 1,
         .hidden = 0,
         .isPrivate = 0,
         .pieces = {{"roots", 0, 0, kRoots, kNoMask, 2, 4}}},
    };
}

RoomPlan FloodedCellar() {
    // The back repeats one 20-character row 14 times, so a change of columns or rows has to be
    // made there as well as in the front rows.
    return {.name = "Flooded Cellar",
            .columns = 20,
            .rows = 14,
            .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbb"),
            .front =
                {
                    "ssssssssssssssssssss",
                    "su....rr.......r...s",
                    "s.....r........r...s",
                    "s..................s",
                    "s...p..K.....H.....s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s.............zZ...s",
                    "s............zs....s",
                    "s..@........zss~~~~s",
                    "ffffffffffffffffffff",
                },
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Stone Steps", "Water", "Tangled Roots"}};
}
