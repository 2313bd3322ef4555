#include "game/levels/piece_animation.h"

#include "engine/app/random.h"
#include "engine/core/call_trace.h"
#include "engine/levels/piece_set.h"
#include "game/core/globals.h"

namespace {
constexpr uint32_t kLabelBase = 40000;

void FlickerLabels() {
    for (uint32_t& bright : levelEXTRA.labelBright) bright = kLabelBase + RandomOf(10000);
}

// The set's record of a global piece of its own; nil when the number does
// not lie in the set's records.
Piece* RecordOf(PieceSet& set, uint16_t global) {
    const uint16_t local = set.LocalPiece(global);
    return local < set.piece.Size() && set.GlobalPiece(local) == global ? &set.piece[local] : nullptr;
}

uint32_t RecordCount(const PieceSet& set) {
    return uint32_t(set.numPieces) < set.piece.Size() ? uint32_t(set.numPieces) : set.piece.Size();
}

// The first record from j on whose piece animates; count for none. Most
// pieces do not animate: their records are passed over eight at a time,
// their numbers joined, while none of them does.
uint32_t NextAnimated(const Piece* records, uint32_t j, uint32_t count) {
    for (; j + 8 <= count; j += 8) {
        const Piece* r = records + j;
        if (((r[0].anim | r[1].anim) | (r[2].anim | r[3].anim)) | ((r[4].anim | r[5].anim) | (r[6].anim | r[7].anim)))
            break;
    }
    while (j < count && records[j].anim == 0) j++;
    return j;
}

void AnimateSet(PieceSet& set) {
    Array<uint16_t>& shown = mainLEVEL.animTable;
    const uint32_t count = RecordCount(set);
    // Through a pointer of the walk's own, which a frame's writes (a count,
    // a shown frame) cannot move, rather than the set's array read again
    // after each write.
    const Piece* const records = set.piece.Data();
    for (uint32_t j = NextAnimated(records, 0, count); j < count; j = NextAnimated(records, j + 1, count)) {
        Piece& animated = set.piece[j];
        if (animated.animCount != 0) {
            animated.animCount--;
            continue;
        }
        const uint16_t global = set.GlobalPiece(uint16_t(j));
        if (global >= shown.Size()) continue;
        const Piece* now = RecordOf(set, shown[global]);
        if (!now) continue;
        const Piece* next = RecordOf(set, now->anim);
        shown[global] = now->anim;
        animated.animCount = next ? next->animDelay : 0;
    }
}

// The global piece is one of the set's own pieces.
bool Holds(const PieceSet& set, uint16_t global) {
    const uint16_t local = set.LocalPiece(global);
    return local < RecordCount(set) && set.GlobalPiece(local) == global;
}

void SettleSet(PieceSet& set) {
    Array<uint16_t>& shown = mainLEVEL.animTable;
    const uint32_t count = RecordCount(set);
    for (uint32_t j = 0; j < count; j++) {
        const uint16_t global = set.GlobalPiece(uint16_t(j));
        if (global >= shown.Size()) continue;
        if (set.piece[j].anim == 0 || !Holds(set, shown[global])) shown[global] = global;
    }
}
}  // namespace

void AnimateLevelPieces() {
    TraceCall("AnimateLevelPieces");
    FlickerLabels();
    for (uint32_t slot = 0; slot < mainLEVEL.pset.Size(); slot++)
        if (mainLEVEL.pset[slot]) AnimateSet(*mainLEVEL.pset[slot]);
}

void SettleAnimFramesForEntry() {
    for (uint32_t slot = 0; slot < mainLEVEL.pset.Size(); slot++)
        if (mainLEVEL.pset[slot]) SettleSet(*mainLEVEL.pset[slot]);
}
