#include "game/core/training_rescue.h"

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/hero/hero_roles.h"
#include "platform/toolkit/rects.h"
#include "game/core/frame_registry.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/view_rects.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_stats.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/splash.h"
#include "game/screens/help_system.h"

namespace {
// He comes up this far above the view's bottom edge.
constexpr int16_t kRiseAboveViewBottom = 38;
// The climb takes a floor 16 to 24 pixels under the climber's top for the
// top of his ladder: a rise that begins this far above a floor steps off
// onto it at once.
constexpr int16_t kLadderTopDepth = 24;
constexpr float kReminderAfterRescueSecs = 30;

bool Solid(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) >= kFloorMask; }

// Under the start's floor, down to the lowest point the climb tests, the
// column holds the top of another floor (open above, solid below): a rise
// from the water's depth would step off there, inside the ground.
bool FloorBuriedUnder(int16_t column, int16_t startFloor, int16_t deepest) {
    bool openAbove = false;
    for (int16_t v = startFloor; v <= deepest && v < mainLEVEL.levelRect.bottom; v++) {
        const bool solid = Solid(column, v);
        if (solid && openAbove) return true;
        openAbove = !solid;
    }
    return false;
}

// The hero's rectangle at the foot of his rise in the start's column: low
// in the view, under the water he sank in; where the ground under the start
// is solid, with his head and shoulders over the start's floor, hidden below
// it as he was below the water.
void PlaceAtTheRise(Hero& h, int16_t column) {
    CenterRectToFrame(&h.base.rect, column, int16_t(viewRECT.bottom - kRiseAboveViewBottom), h.base.CurrentFrame());
    const int16_t startFloor = heroSTART.base.rect.bottom;
    if (!FloorBuriedUnder(column, startFloor, int16_t(h.base.rect.top + kLadderTopDepth))) return;
    OffsetRect(&h.base.rect, 0, int16_t(startFloor - kLadderTopDepth - h.base.rect.top));
    h.clipRect.bottom = startFloor;
}
}  // namespace

void TrainingRescue() {
    Hero& h = HERO;
    const int16_t start = CentreH(heroSTART.base.rect);
    h.base.prevAction = h.base.action;
    h.base.SetFrame(frameLIST[act::climb]);
    h.base.action = act::climb;
    h.base.step = 0;
    h.base.actionCount = 0;
    h.DisableParts();
    const Point before = CentreOf(h.base.rect);
    PlaceAtTheRise(h, start);
    const Point after = CentreOf(h.base.rect);
    h.anchorH = int16_t(before.h - after.h);
    h.anchorV = int16_t(before.v - after.v);
    DoSplash(act::splash, start, after.v, 0, 3, 1, 0x10000, 0);
    h.Activate();
    h.lookup = waterTABLE;
    h.speedH = h.speedV = 0;
    h.facing = int8_t(after.h < CentreH(viewRECT) ? 1 : -1);
    h.base.flipH = h.facing == -1 ? 1 : 0;
    h.driftH = start;
    hero::DownLock(h) = 1;
    // He climbs out whether or not the lesson lets the up key act: the
    // climb goes on by itself, as the up key would make it.
    hero::InputV(h) = 1;
    h.dirV = -1;
    helpSYST.stageDelay = GameSecs(kReminderAfterRescueSecs);
    HeroHealth(100);
}
