#include "game/levels/level_extra_utilities.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/objects/marked_roles.h"

namespace {
constexpr int8_t kStampLayer = 8;

// The cell at dx columns and dy rows from `cell`, or -1 when the start or
// the target lies outside the level or dx leaves the start's row.
int32_t SafeTarget(const Level* level, int32_t cell, int16_t dx, int16_t dy) {
    const int32_t row = level->sizeX;
    if (row <= 0 || cell < 0 || cell >= level->NumPieces()) return -1;
    const int32_t column = cell % row + dx;
    if (column < 0 || column >= row) return -1;
    const int32_t target = cell + dx + int32_t(dy) * row;
    return target >= 0 && target < level->NumPieces() ? target : -1;
}

void PutMarkerBack(int32_t cell, int32_t piece) {
    if (cell >= 0 && cell < mainLEVEL.NumPieces()) mainLEVEL.SetPiece(kStampLayer, cell, uint16_t(piece));
}
}  // namespace

bool SetPiece_Safe_(Level* level, int8_t layer, int32_t cell, int16_t dx, int16_t dy, uint16_t piece) {
    const int32_t target = SafeTarget(level, cell, dx, dy);
    if (target < 0) return false;
    level->SetPiece(layer, target, piece);
    return true;
}

void SetPiece_Safe(int8_t layer, int32_t cell, int16_t dx, int16_t dy, uint16_t piece, uint8_t redraw) {
    const int32_t target = SafeTarget(&mainLEVEL, cell, dx, dy);
    if (target < 0) return;
    mainLEVEL.SetPiece(layer, target, piece);
    if (redraw)
        mainLEVEL.UpdatePiece(int16_t(target % mainLEVEL.sizeX), int16_t(target / mainLEVEL.sizeX), 0);
}

void NewSwitchCombo() {
    Array<int8_t>& combo = levelEXTRA.comboMatch;
    // For each first switch, the second and third when the second draw is
    // odd; an even draw swaps them.
    static constexpr int8_t kRest[3][2] = {{1, 2}, {0, 2}, {1, 0}};
    const auto first = int8_t(RandomOf(3));
    levelEXTRA.comboCount = 0;
    levelEXTRA.comboSolved = 0;
    const bool odd = RandomOf(2) & 1;
    combo[0] = first;
    combo[1] = kRest[first][odd ? 0 : 1];
    combo[2] = kRest[first][odd ? 1 : 0];
}

// A mutant's originCell and originPiece are its marked::OriginCell and
// OriginPiece; a generator keeps them in genLong3 and genLong4.
void ReplaceStamps() {
    for (mutantNum = int8_t(MUTANT.Size() - 1); mutantNum >= 0; mutantNum--) {
        SpriteVT& mutant = MUTANT[uint32_t(mutantNum)];
        if (!mutant.base.on) continue;
        mutant.base.on = 0;
        PutMarkerBack(marked::OriginCell(mutant), marked::OriginPiece(mutant));
    }
    for (generNum = int8_t(GENER.Size() - 1); generNum >= 0; generNum--) {
        Generator& generator = GENER[uint32_t(generNum)];
        if (!generator.active) continue;
        generator.active = 0;
        PutMarkerBack(generator.genLong3, generator.genLong4);
    }
}
