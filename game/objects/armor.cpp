/*
 * Puts a piece of armour into the level as an item, unless the hero already owns it. The item
 * stands on the floor at its stamp, or hangs at the throne while CHAND is active there. The result
 * is true only when an item was placed.
 */
#include "engine/levels/piece_updates.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/free_sprite.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/item_roles.h"
#include "game/objects/props.h"
#include "game/objects/stamps.h"

namespace {
constexpr int8_t kItemKind = -1;  // 255
constexpr int16_t kThroneAction = 31;
constexpr int16_t kOnTheThrone = 8;  // below the throne's centre
}  // namespace

bool PlaceArmor(int32_t index, int8_t piece) {
    // The mask keeps the index within 0 to 3. An owned piece also loses its stamp in layer 8.
    if (heroFILE.armor[piece & 3]) {
        SetUpdatePiece(8, index, 0);
        return false;
    }
    Rect r = mainLEVEL.GetPieceRect(index);
    CheckOffsetStamp(index, -1, &r);
    ItemVT* slot = TakeCleanSlot(ITEM, itemNum);
    if (!slot) return false;
    ItemVT& armor = *slot;
    StartAction(armor, action::armor, piece);
    CentreOnFrame(armor, CentreH(r), CentreV(r));
    item::Kind(armor) = kItemKind;
    item::Cell(armor) = index;
    item::ItemFlag(armor) = -1;
    if (CHAND.active && CHAND.value1 == kThroneAction) {
        const Rect throne = CHAND.GetBounds();
        CentreOnFrame(armor, CentreH(throne), int16_t(CentreV(throne) + kOnTheThrone));
        item::Option(armor) = 1;  // held up by the throne until it breaks
        armor.level = 32;  // glow
    }
    // Must follow the throne test: armour with option 1 would otherwise be pulled down to the
    // floor.
    if (item::Option(armor) != 1) AdjustSpriteToFloor(&armor, 0, 0);
    armor.Activate();
    return true;
}
