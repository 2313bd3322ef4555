#include "engine/levels/piece_set.h"
#include "engine/levels/piece_updates.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/item_roles.h"
#include "game/objects/props.h"
#include "game/objects/stamps.h"

namespace {
constexpr int8_t kTreasureLayer = 4;
constexpr int8_t kTreasureKind = -1;  // 255

// Copies the level's picture of the piece into the treasure's frame of
// specPMAP, so that the treasure shows what the room holds at its cell.
void CopyTreasurePicture(uint16_t piece) {
    if (piece >= mainLEVEL.psetTable.Size()) return;
    const int8_t slot = int8_t(mainLEVEL.psetTable[piece]);
    uint16_t local = piece;
    const PieceSet* set = mainLEVEL.StripBasePiece(&local, slot);
    const Frame* frame = frameLIST[action::treasure];
    if (!set || !frame || !specPMAP) return;
    const Rect source = set->PieceRect(set->LocalPiece(piece));
    CopyBits(mainLEVEL.GetPieceSetPixMap(slot), specPMAP, &source, &frame->rect, 0, nullptr);
}
}  // namespace

// The item slot is taken before the piece leaves the layer: with the item
// pool full the treasure stays in the room as its piece, and the next
// placement makes it.
bool PlaceTreasure(int32_t index) {
    if (heroFILE.CheckTreasure(levelNAME)) {
        SetUpdatePiece(kTreasureLayer, index, 0);
        return false;
    }
    ItemVT* slot = TakeCleanSlot(ITEM, itemNum);
    if (!slot) return false;
    CopyTreasurePicture(mainLEVEL.GetPiece(kTreasureLayer, index));
    mainLEVEL.SetPiece(kTreasureLayer, index, 0);
    ItemVT& treasure = *slot;
    StartAction(treasure, action::treasure);
    treasure.base.rect = mainLEVEL.GetPieceRect(index);
    CheckOffsetStamp(index, -1, &treasure.base.rect);
    item::Kind(treasure) = kTreasureKind;
    item::Cell(treasure) = index;
    treasure.base.on = 1;
    AdjustSpriteToFloor(&treasure, 0, 0);
    return true;
}
