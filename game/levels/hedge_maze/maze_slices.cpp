// One slice of the hedge maze in mainLEVEL: for each room the ground, the
// hedge, the side wall, the doors or gates the wall grid opens, items,
// enemy markers, ground details and decorations, and the hero's start in
// his room; then the right end of the strip. The build starts the traced
// generator from the maze's seed, so a slice comes out the same on every
// visit within one maze.
#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/levels/hedge_maze/hedge_maze.h"
#include "game/levels/labyrinth/auto_pieces.h"
#include "game/levels/labyrinth/labyrinth.h"
#include "game/levels/rule_pieces.h"

namespace {
constexpr int16_t kRoomColumns = 19, kSliceRows = 14;
constexpr const char* kSliceBuild = "BuildHedgeMazeSlice";  // the name the build's draws report
constexpr uint32_t kTreeGateExit = 3;  // the door exit of door link 1795

#define SliceDraw(n) RandomOfIn(kSliceBuild, n)

void Auto(int32_t x, int32_t y, int32_t piece) { SetAutoPiece(int16_t(x), int16_t(y), uint16_t(piece)); }

// Three hedge rows of pieces from first, first + 256 and first + 512 at
// columns x0 to x0 + count - 1.
void AutoRows(int32_t x0, int32_t count, int32_t first) {
    for (int32_t row = 0; row < 3; row++)
        for (int32_t k = 0; k < count; k++) Auto(x0 + k, 10 + row, first + 256 * row + k);
}

bool FreeForDetail(int32_t x) {
    return PieceAt(7, x, 12) == 0 && PieceAt(3, x, 12) == 0 && PieceAt(1, x, 12) != 4545;
}

// Every room and the right end column: the last room's ground details test
// the right end's cell, which must read the same on every build.
void ClearSlice() {
    const int32_t columns = kRoomColumns * maze.sizeH + 1;
    for (int8_t layer = 0; layer < mainLEVEL.numLayers; layer++)
        for (int32_t y = 0; y < kSliceRows; y++)
            for (int32_t x = 0; x < columns; x++) SetPieceAt(layer, x, y, 0);
}

void Ground(int32_t x) {
    Auto(x, 13, 7976 + x % 2);
    Auto(x, 13, 7720 + x % 2);
}

void Hedge(int32_t x) {
    Auto(x, 10, 4020 + x % 8);
    Auto(x, 11, 4276 + x % 8);
    Auto(x, 12, 4532 + x % 8);
}

void SideWall(int16_t r, int8_t s, int32_t X) {
    const bool open = MazeData(int8_t(r), s, 0, 1) == 0;
    Auto(X, 10, open ? 5562 : 4799);
    Auto(X, 11, open ? 5818 : 5055);
    Auto(X, 12, open ? 6074 : 5311);
    if (r != 0)
        for (int32_t y = 10; y <= 12; y++) Auto(X - 1, y, 1317);
    Auto(X + 1, 10, 38);
    Auto(X + 1, 11, 294);
    Auto(X + 1, 12, 286);
}

void TreeGate(int16_t r, int32_t x0) {
    AutoRows(x0, 4, 4028);
    Auto(x0 + 3, 11, 5062);
    Auto(x0 + 4, 11, 5063);
    Auto(x0, 12, 2075);
    Auto(x0 + 1, 12, 2076);
    if (r != mazeROOM) {
        Auto(x0, 11, 3089);
        Auto(x0, 12, 1287);
    }
    Auto(x0 - 1, 11, 3345);
    Auto(x0 - 1, 12, 12);
    Auto(x0 + 1, 12, 13);
    Auto(x0 - 5, 12, 13);
    Auto(x0 + 5, 12, 12);
    if (kTreeGateExit < mainLEVEL.doorExit.Size()) CToPStr("Giant Tree", mainLEVEL.doorExit[kTreeGateExit].text);
}

void BackDoor(int16_t r, int8_t s, int32_t X) {
    if (MazeData(int8_t(r), s, 9, 0) != 0) return;
    const int32_t x0 = X + 8;
    if (s == 0) {
        TreeGate(r, x0);
        return;
    }
    AutoRows(x0, 4, 4032);
    Auto(x0 + 1, 10, 4806);
    Auto(x0 + 2, 10, 4807);
}

void FrontDoor(int16_t r, int8_t s, int32_t X) {
    if (MazeData(int8_t(r), s, 9, 2) != 0) return;
    const int32_t x0 = X + 8;
    if (s != maze.sizeV - 1) {
        AutoRows(x0, 4, 4036);
        return;
    }
    AutoRows(x0, 4, 4800);
    for (int32_t row = 0; row < 3; row++) {
        Auto(x0 + 1, 10 + row, 4804 + 256 * row);
        Auto(x0 + 2, 10 + row, 4805 + 256 * row);
    }
}

void Markers(int16_t r, int32_t X) {
    for (int32_t x = X + 1; x <= X + 18; x++) {
        if (SliceDraw(10) == 0 && x % 2 == 0 && r != mazeROOM) Auto(x, 6, 263);
        if (SliceDraw(15) != 0) continue;
        if (PieceAt(3, x, 12) != 0 || PieceAt(7, x, 12) != 0 || PieceAt(8, x, 12) != 0) continue;
        const uint32_t c = SliceDraw(4);
        if (r != mazeROOM) Auto(x, 12, c != 0 ? 258 : 267);
    }
}

void GroundDetails(int32_t X) {
    for (int32_t x = X; x <= X + 18; x += 2) {
        uint32_t randValue = 4;
        if (SliceDraw(randValue) == 0 && FreeForDetail(x)) {
            Auto(x, 12, 5318);
            randValue = 1;
        }
        if (SliceDraw(randValue) != 0 || !FreeForDetail(x + 1)) continue;
        if (randValue == 1)
            Auto(x + 1, 12, 5319);
        else
            Auto(x + 1, 12, 5318 + int32_t(SliceDraw(2)));
    }
}

void GroundCover(int32_t X) {
    for (int32_t x = X; x <= X + 18; x++)
        if (PieceAt(7, x, 12) == 0) Auto(x, 12, 10040 + x % 2 + 2 * int32_t(SliceDraw(2)));
}

void LargeDecoration(int32_t X) {
    if (SliceDraw(4) != 0) return;
    const int32_t x1 = SliceDraw(2) == 1 ? X + 12 : X + 2;
    for (int32_t k = 0; k <= 5; k++)
        for (int32_t l = 0; l <= 3; l++) Auto(x1 + k, 9 + l, 5556 + k + 256 * l);
}

void BuildRoom(int16_t r, int8_t s) {
    const int32_t X = kRoomColumns * r;
    for (int32_t x = X; x <= X + 18; x++) Ground(x);
    for (int32_t x = X; x <= X + 18; x++) Hedge(x);
    SideWall(r, s, X);
    BackDoor(r, s, X);
    FrontDoor(r, s, X);
    for (int32_t x = X; x <= X + 18; x++)
        if (PieceAt(3, x, 12) == 0 && PieceAt(7, x, 12) == 0) PlaceLabyItem(int16_t(x), 12, &maze.itemDelay);
    Markers(r, X);
    GroundDetails(X);
    GroundCover(X);
    LargeDecoration(X);
    if (r == mazeROOM) {
        Auto(X + 10, 12, rule_piece::kFootStart);
        Auto(X + 10, 11, 3088);
    }
}

void RightEnd() {
    const int32_t x = kRoomColumns * maze.sizeH;
    Ground(x);
    Hedge(x);
    Auto(x, 10, 4799);
    Auto(x, 11, 5055);
    Auto(x, 12, 5311);
    for (int32_t y = 10; y <= 12; y++) Auto(x - 1, y, 1317);
}
}  // namespace

void BuildHedgeMazeSlice(int8_t slice) {
    randomSEED = maze.seed;
    maze.itemDelay = 0;
    ClearSlice();
    Auto(0, 0, 5575);
    Auto(0, 1, 1037);
    Auto(0, 2, 1551);
    Auto(0, 3, 2321);
    for (int16_t r = 0; r < maze.sizeH; r++) BuildRoom(r, slice);
    RightEnd();
    maze.SaveStampData();
    if (inMAZE) mazeSliceCHANGE = 1;
}
