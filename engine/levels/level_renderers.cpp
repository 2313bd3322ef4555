// What every cell renderer asks first: which set draws a piece, where the
// piece lies in the set's picture, and the see-through value to fill with.
#include "engine/levels/level_renderers.h"

#include "engine/core/application.h"
#include "engine/levels/piece_set.h"

namespace {
// The set in the record's slot, when it can draw the piece at the index.
const PieceSet* DrawingSet(const Level* level, const LevelDrawLocals& locals) {
    if (locals.psetIndex < 0 || locals.psetIndex >= kPieceSetSlots || locals.pieceNum == 0) return nullptr;
    const PieceSet* set = level->pset[uint32_t(locals.psetIndex)];
    if (!set || !set->pixBase || locals.localPiece >= set->rect.Size()) return nullptr;
    return set;
}
}  // namespace

const PieceSet* RecordPiece(const Level* level, LevelDrawLocals& locals, uint16_t pieceNumber) {
    locals.psetIndex = int8_t(level->psetTable[pieceNumber]);
    return RecordFrame(level, locals, pieceNumber);
}

const PieceSet* RecordFrame(const Level* level, LevelDrawLocals& locals, uint16_t frame) {
    locals.pieceNum = frame;
    locals.localPiece = 0;
    if (frame != 0 && locals.psetIndex >= 0 && locals.psetIndex < kPieceSetSlots) {
        if (const PieceSet* set = level->pset[uint32_t(locals.psetIndex)]) locals.localPiece = set->LocalPiece(frame);
    }
    return DrawingSet(level, locals);
}

Rect PieceSourceRect(const Level* level, const PieceSet* set, uint16_t localPiece) {
    const Rect& inPicture = set->rect[localPiece];
    return Rect{inPicture.top, inPicture.left, int16_t(inPicture.top + level->pieceHeight),
                int16_t(inPicture.left + level->pieceWidth)};
}

uint32_t TransparentPixel() {
    switch (APPL.buildDepth) {
        case 8:
            return 0;
        case 16:
            return 0x7FFF;
        default:
            return 0x00FFFFFF;
    }
}
