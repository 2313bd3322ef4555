/*
 * Rewrites pieces of a room to match what the hero file records. The functions look for a known
 * piece in a cell and write its replacement there and in neighbouring cells, found by adding
 * columns or multiples of sizeX. Put writes straight into the level, while Update goes through
 * SetUpdatePiece and uses the level just for its bounds check. Both skip cells outside the level,
 * so callers need no check of their own at the top or bottom row.
 */
#include "game/levels/progress_pieces.h"

#include "engine/levels/level.h"
#include "engine/levels/piece_updates.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/herofile/hero_file.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/moon_gate.h"

namespace {
void Put(Level* level, int8_t layer, int32_t cell, uint16_t piece) {
    if (cell >= 0 && cell < level->NumPieces()) level->SetPiece(layer, cell, piece);
}

// A redrawn write; cells outside the level are skipped.
void Update(Level* level, int8_t layer, int32_t cell, uint16_t piece) {
    if (cell >= 0 && cell < level->NumPieces()) SetUpdatePiece(layer, cell, piece);
}

constexpr int32_t kQuestOrbsToOpen = 5;

bool MoonGateOpens() {
    // True from 0:00 to 0:14, and at any hour once vtShieldOpen is set.
    return (gameTIME.hour == 0 && gameTIME.minute <= 14) || heroFILE.vtShieldOpen;
}

// Byte 0 of these strings is the length, so an entry with an empty file or room name is rejected
// before any comparison.
bool OrbIn(const HeroFile::OrbLocation& orb, ConstStringPtr file) {
    return orb.file[0] && orb.room[0] && EqualStr(orb.file, file, 1, 1) && EqualStr(orb.room, levelNAME, 1, 1);
}
}  // namespace

void OrbFileName(const Level* level, Str63 name) {
    if (level->builtIn) {
        CToPStr("RU3 Levels", name);
    } else {
        Str255 full{};
        levelsFILE.GetName(full);
        // The clamped length also bounds the copy: a 70-character name keeps its first 63 and fits
        // the Str63 exactly, length byte included.
        name[0] = full[0] > 63 ? 63 : full[0];
        for (int32_t i = 1; i <= name[0]; i++) name[i] = full[i];
    }
}

void ShowProgressAt(Level* level, int32_t cell) {
    const int32_t row = level->sizeX;
    if (level->GetPiece(4, cell) == rule_piece::kStairwayTorch && IsLevel("Grand Stairway")) {
        Put(level, 8, cell - 2 * row, 2835);  // eight pixels down
        Put(level, 8, cell - row, 15);        // the torch
    }
    const uint16_t piece = level->GetPiece(3, cell);
    // The cell is the gate's top-left. In a room 20 cells wide, a gate at cell 45 changes 45, 46,
    // 65 and 66, and clears 85, 86, 105, 106, 125 and 126.
    if (piece == 168 && heroFILE.QuestOrbCount(-1) >= kQuestOrbsToOpen) {
        Put(level, 3, cell, 1448);
        Put(level, 3, cell + 1, 1449);
        Put(level, 3, cell + row, 1704);
        Put(level, 3, cell + row + 1, 1705);
        for (int32_t down = 2; down <= 4; down++) {
            Put(level, 3, cell + down * row, 0);
            Put(level, 3, cell + down * row + 1, 0);
        }
    }
    if (piece == 5852 && MoonGateOpens()) SetMoonGatePieces(cell, 1, 1);
}

void ShowTakenOrbs(Level* level) {
    Str63 file{};
    OrbFileName(level, file);
    bool taken = false;
    // One matching orb is enough: the scan below then empties all the full holders of the room
    // without telling them apart.
    for (const HeroFile::OrbLocation& orb : heroFILE.orbs) taken = taken || OrbIn(orb, file);
    if (!taken) return;
    // Each holder's empty picture, its right half (0: one cell wide) and
    // what the cell above shows then.
    struct Holder {
        uint16_t full, empty, emptyRight, above;
    };
    constexpr Holder kHolders[] = {
        {8096, rule_piece::kEmptyPedestal, 0, 0},
        {8097, rule_piece::kEmptyWidePedestal, rule_piece::kEmptyWidePedestalRight, 0},
        {8099, rule_piece::kEmptyStand, 0, 0},
        {8100, rule_piece::kEmptyWideStand, rule_piece::kEmptyWideStandRight, 0},
        {9120, 9121, 0, 8865}};
    const int32_t row = level->sizeX;
    for (int32_t cell = 0; cell < level->NumPieces(); cell++) {
        const uint16_t piece = level->GetPiece(4, cell);
        for (const Holder& holder : kHolders) {
            if (piece != holder.full) continue;
            Update(level, 4, cell, holder.empty);
            // The cell above is cleared with 0, except over piece 9120, where it becomes 8865. On
            // the top row the index is negative and Update drops the write.
            Update(level, 4, cell - row, holder.above);
            if (holder.emptyRight) {
                Update(level, 4, cell + 1, holder.emptyRight);
                Update(level, 4, cell + 1 - row, 0);
            }
            break;
        }
    }
}

void ShowPlacedOrbs(Level* level) {
    const bool anteRoom = IsLevel("Ante Room ll");
    if (!anteRoom && !IsLevel("Library")) return;
    const int32_t row = level->sizeX;
    int32_t n = 0;
    for (int32_t cell = 0; cell < level->NumPieces(); cell++) {
        const uint16_t piece = level->GetPiece(4, cell);
        if (piece != 8096 && piece != 8097 && piece != rule_piece::kEmptyPedestal && piece != rule_piece::kEmptyWidePedestal)
            continue;
        // Pedestals are numbered in cell order, and that number picks the orb slot: the third one
        // in the Ante Room reads slot 2, the third in the Library kFirstExtraOrbSlot + 2. Full and
        // empty pedestals both count, so filling one does not shift the slots of those after it.
        const int32_t slot = anteRoom ? n : HeroFile::kFirstExtraOrbSlot + n;
        n++;
        // The Ante Room's slots must also stay below kCarriedOrbSlot; pedestals past the limit are
        // left as they are.
        if (slot >= HeroFile::kOrbSlots || (anteRoom && slot >= HeroFile::kCarriedOrbSlot)) continue;
        const HeroFile::OrbLocation& orb = heroFILE.orbs[slot];
        if (!orb.file[0] || !orb.room[0]) continue;
        // A pedestal that already shows its orb matches neither branch and is not written again.
        if (piece == rule_piece::kEmptyPedestal) {
            Update(level, 4, cell, 8096);
            Update(level, 4, cell - row, 7840);
        } else if (piece == rule_piece::kEmptyWidePedestal) {
            Update(level, 4, cell, 8097);
            Update(level, 4, cell - row, 7841);
            Update(level, 4, cell + 1, 8098);
            Update(level, 4, cell + 1 - row, 7842);
        }
    }
}

void PutBackLastingProgress(Level* level, int32_t cell) {
    const int32_t row = level->sizeX;
    if (level->GetPiece(3, cell) == rule_piece::kBoardedGapLeft && heroFILE.vtShieldOpen) {
        // The cell is the lower left of a block three columns wide and two rows high; kAbove fills
        // the upper row and kRow the lower.
        constexpr uint16_t kAbove[] = {1099, 1100, 1101}, kRow[] = {1355, 1356, 1357};
        for (int32_t column = 0; column < 3; column++) {
            Update(level, 3, cell - row + column, kAbove[column]);
            Update(level, 3, cell + column, kRow[column]);
        }
    }
    if (level->GetPiece(4, cell) == rule_piece::kFireplaceDone && heroFILE.witchCaveOpen) {
        // Two pieces stand in the cell's own column; the two cells to the right and the one above
        // the nearer of them are cleared.
        Update(level, 4, cell - row, 8809);
        Update(level, 4, cell, 9065);
        Update(level, 4, cell + 1, 0);
        Update(level, 4, cell + 1 - row, 0);
        Update(level, 4, cell + 2, 0);
    }
}
