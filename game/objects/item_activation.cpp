#include "game/objects/item_activation.h"

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/new_item.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/objects/item_roles.h"
#include "game/objects/marker_table.h"
#include "game/objects/piece_params.h"
#include "game/objects/stamps.h"
#include "game/screens/help_system.h"

namespace {
constexpr uint16_t kNote = 8;

// Rocks, elixir, poison and health may be missing by chance.
bool MayBeLeftOut(uint16_t piece) { return piece == 1 || piece == 2 || piece == 4 || piece == 6; }

void FillItemGenerator(Generator& gen, int16_t h, int16_t v, int16_t delay, int32_t index, uint16_t piece) {
    gen.active = 1;
    gen.spawnH = h;
    gen.spawnV = v;
    gen.kind = int16_t(piece);
    gen.delay2 = gen.delay3 = gen.timer = delay;  // minDelay, maxDelay, countdown
    gen.genLong3 = index;                         // originCell
    gen.genLong4 = piece;                         // originPiece
    EraseMarker(index);
}
}  // namespace

void ActivateItem(const Rect& cell, int32_t index, uint16_t piece) {
    Rect r = cell;
    CheckOffsetStamp(index, -1, &r);
    const int16_t h = CentreH(r), v = CentreV(r);
    int16_t delay = -1;
    // A "Timing" group without a delay of at least one step would make a
    // generator that never waits: such a cell holds a single item.
    const bool timed = CheckTimingTags(index, &delay) && piece != kNote && delay > 0;
    if (timed) {
        if (Generator* gen = TakeGenerator()) FillItemGenerator(*gen, h, v, delay, index, piece);
        return;
    }
    if (helpSYST.active != 1 && !IsLevel("Breakout") && MayBeLeftOut(piece) && RandomOf(3) == 0) {
        EraseMarker(index);
        return;
    }
    if (!NewItem(int8_t(piece), h, int16_t(r.bottom - 8), 1)) return;
    ItemVT& item = ITEM[uint32_t(itemNum)];
    if (piece == kNote) {
        item::Cell(item) = index;  // the hint's number
        const bool hasText = GetNoteText(index, item.noteText);
        if (!hasText || heroFILE.CheckHint(levelNAME, index)) {
            item.base.on = 0;
            return;
        }
    }
    RecordOrigin(item, index, piece);
}
