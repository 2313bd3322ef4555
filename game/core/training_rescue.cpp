#include "game/core/training_rescue.h"

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/frame_registry.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/view_rects.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_stats.h"
#include "game/objects/splash.h"
#include "game/screens/help_system.h"

namespace {
// He comes up this far above the view's bottom edge.
constexpr int16_t kRiseAboveViewBottom = 38;
constexpr float kReminderAfterRescueSecs = 30;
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
    CenterRectToFrame(&h.base.rect, start, int16_t(viewRECT.bottom - kRiseAboveViewBottom), h.base.CurrentFrame());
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
    h.heroByte29 = 1;
    helpSYST.stageDelay = GameSecs(kReminderAfterRescueSecs);
    HeroHealth(100);
}
