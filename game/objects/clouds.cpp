/*
 * Hangs a storm cloud from the top of the level above its cell, with a random direction, or does
 * nothing when no slot is free. By day it starts transparent and out of sight above the level.
 */
#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/objects/effect_roles.h"
#include "game/objects/storm_clouds.h"
#include "game/objects/props.h"
#include "platform/toolkit/rects.h"

namespace {
// By day the clouds wait out of sight: from 5:00 up to 18:14.
bool IsDay() {
    const int8_t hour = gameTIME.hour, minute = gameTIME.minute;
    return hour > 4 && hour < 19 && !(hour == 18 && minute >= 15);
}
}  // namespace

void PlaceCloud(const Rect& cell) {
    SpriteVT* cloud = TakeEffectSlot(CLOUD, cloudNum, action::lightCloud);
    if (!cloud) return;
    cloud->facing = RandomOf(2) & 1 ? -1 : 1;
    // The speed grows with the slot number, so clouds drift apart: slot 0 moves at 3, slot 4 at 7.
    cloud->speedH = cloud->facing * (cloudNum + 3);
    effect::Toggle(*cloud) = 0;  // not striking
    SetCloudDelay(cloud);
    StandOnFrame(*cloud, CentreH(cell), cell.top);
    Rect& main = cloud->base.rect;
    OffsetRect(&main, 0, int16_t(main.bottom - main.top));  // hanging from the cell's top
    while (main.top > mainLEVEL.levelRect.top) OffsetRect(&main, 0, -1);
    if (IsDay()) {
        const Frame* first = frameLIST[action::lightCloud];
        // Raising it by its first frame's height puts it just above the level's top edge; without
        // a frame it is merely transparent.
        OffsetRect(&main, 0, int16_t(first ? -first->Height() : 0));
        cloud->color.alpha = 0;
    }
    cloud->Activate();
}
