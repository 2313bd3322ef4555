/*
 * Breaks one brick out of the level's wall: an effect slot is claimed first, then the flash is set
 * over the cell, the piece is cleared and the remaining bricks are looked for, so that the last
 * one also sounds the secret and fires the switch.
 */
#include "game/hero/bricks.h"

#include "engine/levels/level.h"
#include "engine/levels/piece_updates.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/objects/effect_roles.h"
#include "game/objects/switch_channels.h"

namespace {

constexpr int8_t kPieceLayer = 4;
constexpr uint16_t kBrick = 149;
constexpr int8_t kFlashLevel = 48, kFlashBright = 32;

bool AnyBrickLeft() {
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++)
        if (mainLEVEL.GetPiece(kPieceLayer, cell) == kBrick) return true;
    return false;
}

}  // namespace

bool BreakBrick(int32_t cell) {
    SpriteVT* flash = TakeEffectSlot(EXTRA, extraNum, action::breakbrick);
    if (!flash) return false;
    Rect r = mainLEVEL.GetPieceRect(cell);
    flash->base.rect = r;
    PlayLevelSound_RU3(&hiteyeSND, NextChanRU3(), &r, 256, 66);
    flash->color.SetBright(kFlashLevel);  // a white flash
    flash->level = kFlashBright;  // bright
    effect::Cell(*flash) = cell;
    SetUpdatePiece(kPieceLayer, cell, 0);
    flash->Activate();
    // The cell must be cleared before this scan; otherwise the brick just broken would be found
    // and the last one would not fire the switch.
    if (AnyBrickLeft()) return true;
    PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
    DoSwitchAction(0, -1, 0);
    return true;
}
