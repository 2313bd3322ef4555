#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_kinds.h"
#include "game/bosses/boss_pixmap.h"
#include "game/bosses/boss_placement.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/hero_harm.h"
#include "game/objects/floor_fitting.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kFloor = 140;
constexpr uint8_t kWitchKind = 13;
}  // namespace

void PlaceWitch(const Rect& cell, int32_t) {
    Boss* witch = TakeBossSlot();
    if (!witch) return;
    Rect r = cell;
    AdjustRectToFloor(&r, 0, kFloor);
    Rect sheetArea{0, 0, 480, 640};
    witch->base.sheet = BossPixmap("Enemies/Witch", &sheetArea);
    if (!witch->base.sheet) return;
    StartAction(*witch, action::witchstir);
    StandOnFrame(*witch, CentreH(r), r.bottom);
    witch->Activate();
    witch->byteJ = kWitchKind;  // kind
    witch->zone = r;
    witch->zone.top = int16_t(witch->zone.top - 32);
    OffsetRect(&witch->zone, 96, 0);
}

namespace {
constexpr int8_t kCastFrame = 3;
constexpr int16_t kStoneHold = 10;  // the stone spell strikes on this step of the frame hold
constexpr int8_t kSparkleAlpha = 7;
constexpr int16_t kZapped = 358;    // the death the hero is shown: zapped

// A sparkle over the fading hero, green for the stone spell.
void Sparkle(bool stone) {
    SpriteVT* s = TakeEffectSlot(SPEC, specNum, action::orbshine);
    if (!s) return;
    const Rect& hero = HERO.base.rect;
    const int32_t height = hero.bottom - hero.top, width = hero.right - hero.left;
    const int16_t ry = height != 0 ? int16_t(RandomOf(height)) : 0;
    const int16_t rx = width != 0 ? int16_t(RandomOf(width)) : 0;
    CentreOnFrame(*s, int16_t(hero.left + rx), int16_t(hero.top + ry));
    s->SpriteBaseVT::Activate();
    s->scale = 0x8000;
    s->speedH = s->speedV = 0;
    s->level = 0;  // shade
    s->animDir = 1;
    s->byteJ = 3;  // kind
    s->color.red = stone ? 28 : 24;
    s->color.green = stone ? 52 : 12;
    s->color.blue = stone ? 12 : 32;
}
}  // namespace

void WitchSpell() {
    Boss& witch = BOSS[uint32_t(bossNum)];
    if (witch.base.step != kCastFrame || witch.attached) return;  // master
    const bool stone = witch.byteQ;                             // stateT: the stone spell
    if (stone && witch.base.actionCount == kStoneHold) HeroStone();
    if (HERO.color.alpha > 0) {
        if (HERO.shortD > 0)  // timerD: the delay before the fade
            HERO.shortD--;
        else
            HERO.color.alpha--;
        if (HERO.color.alpha > kSparkleAlpha) Sparkle(stone);
        return;
    }
    HERO.shortA = kZapped;  // timerA
    HERO.deathDelay = 30;
    HERO.base.on = 0;
}
