/*
 * Places a gears trap from a level stamp, raises it until a solid mask pixel or the level's top
 * stops it, and derives realRect from where it ends.
 */
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/machinery.h"
#include "game/objects/stamps.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr uint8_t kSolid = 140;
}  // namespace

void PlaceGears(int32_t index, const Rect& cell) {
    SpriteVT* gears = TakeEffectSlot(TRAP, trapNum, action::gears);
    if (!gears) return;
    Rect r = cell;
    CheckOffsetStamp(index, index < mainLEVEL.sizeX ? 1 : -1, &r);
    CentreOnFrame(*gears, CentreH(r), int16_t(CentreV(r) + 28));
    Rect& main = gears->base.rect;
    // Tests the mask one pixel above the top edge at the centre column; 139 lets the gears climb
    // on, 140 stops them. The copy into realRect has to wait until this loop is done.
    while (WallPixel(&mainLEVEL, CentreH(main), int16_t(main.top - 1)) < kSolid &&
           main.top > mainLEVEL.levelRect.top)
        OffsetRect(&main, 0, -1);
    gears->Activate();
    gears->speedH = gears->speedV = 0;
    gears->base.flipH = 0;
    gears->base.actionCount = 0;
    gears->realRect = main;
    InsetRect(&gears->realRect, 2, 0);
}
