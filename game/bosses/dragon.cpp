#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_kinds.h"
#include "game/enemies/dragon_fire_gas.h"
#include "game/bosses/boss_pixmap.h"
#include "game/bosses/boss_placement.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/objects/fire_smoke.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr uint16_t kDragonFacingRight = 1289;
constexpr int16_t kOtherReach = 64;  // the dragon wakes when the hero comes this far above its cell
}  // namespace

void PlaceDragon(const Rect& cell, uint16_t piece) {
    Boss* dragon = TakeBossSlot();
    if (!dragon) return;
    dragon->base.sheet = BossPixmap("Enemies/Dragon", nullptr);
    if (!dragon->base.sheet) return;
    StartAction(*dragon, action::dragon);
    dragon->facing = piece == kDragonFacingRight ? 1 : -1;
    dragon->CalcFlipH();
    const Frame* frame = dragon->base.CurrentFrame();
    const int16_t width = frame ? frame->Width() : 0, height = frame ? frame->Height() : 0;
    Rect& main = dragon->base.rect;
    main = cell;
    if (dragon->facing < 0)
        main.left = int16_t(cell.right - width);
    else
        main.right = int16_t(cell.left + width);
    main.top = int16_t(cell.bottom - height);
    OffsetRect(&main, int16_t(-dragon->facing * width), -8);
    dragon->rect2 = main;  // other
    dragon->rect1 = main;  // extra
    dragon->rect2.top = int16_t(cell.top - kOtherReach);
    dragon->rect2.bottom = cell.bottom;
    dragon->Activate();
    dragon->speedH = dragon->facing * 12;
    dragon->byteC = int8_t(dragon->facing * 2);  // targetH
    dragon->shortD = 5;                          // delay
    dragon->shortB = 25;                         // countdown
    dragon->animDir = 1;                         // stepDir
    dragon->byteP = 1;                           // alive
    dragon->byteN = 0;                           // phase
}

namespace {
constexpr int kFlamesABreath = 4;
constexpr int16_t kSmokeHold = 10;  // smoke comes with the breath while the frame hold is at most this

Boss& Dragon() { return BOSS[uint32_t(bossNum)]; }

}  // namespace

void DragonBreath() {
    Boss& dragon = Dragon();
    if (dragon.base.step != 2) return;
    for (int i = 0; i < kFlamesABreath; i++) {
        const int16_t h = CentreH(dragon.base.rect), v = CentreV(dragon.base.rect);
        DoDragonFire(int16_t(h + dragon.facing * 24), int16_t(v + 12), dragon.facing, 0);
        if (dragon.base.actionCount <= kSmokeHold) {
            const auto r = int16_t(RandomOf(72));
            DoSmokeCloud(int16_t(h + dragon.facing * (r + 32)), int16_t(v + 16));
        }
    }
}

void AnimateDragon() {
    Boss& dragon = Dragon();
    if (dragon.animDir == -1) {
        if (dragon.base.step > 0) {
            dragon.base.step--;
            FitFromTop(dragon, dragon.base.rect.top);
        }
    } else if (dragon.animDir == 1 && dragon.base.step == 2) {
        dragon.animDir = -1;
        dragon.speedH = -2 * dragon.facing;
        dragon.byteC = int8_t(-12 * dragon.facing);  // setH
        dragon.shortB = 4;                          // timerB
    }
}
