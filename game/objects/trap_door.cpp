#include "engine/app/random.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/objects/machinery.h"

void PlaceTrapDoor(const Rect& cell, int32_t index) {
    SpriteVT* door = TakeEffectSlot(TRAP, trapNum, action::trapdoor);
    if (!door) return;
    CentreOnFrame(*door, int16_t(cell.left + 32), int16_t(cell.top + 4));
    door->Activate();
    door->level = 24;                           // glow
    door->shortB = int16_t(30 + RandomOf(30));  // countdown
    door->longA = index;                        // cell
    door->byteJ = 0;                            // kind
}
