#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/objects/props.h"

namespace {
constexpr uint16_t kLongPole = 5007, kShortPole = 5010;
constexpr int8_t kOddStart = 5;
}  // namespace

void PlaceFlag(const Rect& cell, int32_t index) {
    // The start frame follows the extras' cursor, as the flags always have:
    // flags placed with no extra between them wave together.
    const int8_t start = extraNum % 2 == 0 ? 0 : kOddStart;
    SpriteVT* flag = TakeEffectSlot(TRAP, trapNum, action::flag, start);
    if (!flag) return;
    CentreOnFrame(*flag, CentreH(cell), int16_t(CentreV(cell) + 1));
    const uint16_t pole = mainLEVEL.GetPiece(3, index);
    if (pole == kLongPole)
        OffsetSprite_VT(*flag, -23, 0);
    else if (pole == kShortPole)
        OffsetSprite_VT(*flag, -9, 0);
    flag->Activate();
}
