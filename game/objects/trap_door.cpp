/*
 * A trap door is a TRAP sprite whose level serves as both brightness and progress. PlaceTrapDoor
 * sets the wait and the cell; MoveTrapDoor, working on the slot in trapNum, counts the wait down,
 * then fades the sprite and switches it off.
 */
#include "engine/app/random.h"
#include "engine/levels/piece_updates.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/objects/machinery.h"
#include "game/objects/trap_roles.h"
#include "game/objects/traps.h"

namespace {
constexpr int8_t kDoorLayer = 3;
constexpr int8_t kClosed = 24, kOpen = 12, kPiecesOpen = 16, kFadeStep = 4;
constexpr uint16_t kOpenLeft = 1576, kOpenRight = 1577;
}  // namespace

void PlaceTrapDoor(const Rect& cell, int32_t index) {
    SpriteVT* door = TakeEffectSlot(TRAP, trapNum, action::trapdoor);
    if (!door) return;
    CentreOnFrame(*door, int16_t(cell.left + 32), int16_t(cell.top + 4));
    door->Activate();
    door->level = kClosed;                      // bright
    trap::Timer2(*door) = int16_t(30 + RandomOf(30));
    trap::Cell(*door) = index;
    trap::Kind(*door) = 0;
}

void MoveTrapDoor() {
    SpriteVT& door = TRAP[uint32_t(trapNum)];
    // The step that brings the wait to 0 still returns, so a wait of 30 takes 30 steps before the
    // fade starts.
    if (trap::Timer2(door) > 0) {
        trap::Timer2(door)--;
        return;
    }
    if (door.level == kClosed) PlayLevelSound_RU3(&slideSND[0], NextChanRU3(), &door.base.rect, 255, 60);
    if (door.level > kOpen)
        door.level = int8_t(door.level - kFadeStep);
    else
        door.base.on = 0;
    // Level runs 24, 20, 16, 12, so this equality is met once; a fade step that skipped 16 would
    // leave the floor closed.
    if (door.level == kPiecesOpen) {
        SetUpdatePiece(kDoorLayer, trap::Cell(door), kOpenLeft);
        SetUpdatePiece(kDoorLayer, trap::Cell(door) + 1, kOpenRight);
    }
}
