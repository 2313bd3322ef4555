#include <algorithm>

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_kinds.h"
#include "game/bosses/boss_pixmap.h"
#include "game/bosses/boss_placement.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_images.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/herofile/hero_file.h"
#include "game/objects/splash.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kBandReach = 96;    // the band it surfaces in, beyond its cell on each side
constexpr int16_t kWaterMargin = 12;  // its clip ends this far above its resting bottom
}  // namespace

void PlaceTentacle(const Rect& cell) {
    Boss* tentacle = TakeBossSlot();
    if (!tentacle) return;
    tentacle->base.sheet = BossPixmap("Enemies/Tentacle", nullptr);
    if (!tentacle->base.sheet) return;
    tentacle->base.mask = GetPixMapAlpha(tentacle->base.sheet);
    LoadImageRU3("Enemies/Tentacle (alpha)", tentacle->base.mask, 0, 0, nullptr);
    StartAction(*tentacle, action::tentacle);
    StandOnFrame(*tentacle, CentreH(cell), cell.bottom);
    Rect& main = tentacle->base.rect;
    OffsetRect(&main, 0, -16);
    Rect& band = boss::Other(*tentacle);
    band = main;
    band.left = int16_t(cell.left - kBandReach);
    band.right = int16_t(cell.right + kBandReach);
    tentacle->clipRect = mainLEVEL.levelRect;
    tentacle->clipRect.bottom = int16_t(main.bottom - kWaterMargin);
    tentacle->Activate();
    SetSpriteReal(tentacle, 0);
    OffsetRect(&main, 0, int16_t(main.bottom - main.top));
    const int16_t width = int16_t(band.right - band.left);
    const int16_t surface = width > 0 ? int16_t(RandomOf(width)) : 0;  // no draw for a band without width
    CentreOnFrame(*tentacle, int16_t(band.left + surface), CentreV(main));
    boss::StateE(*tentacle) = 0;  // state: waiting below
    tentacle->health = 100;
    boss::TimerB(*tentacle) = RandomRange(GameSecs(3), GameSecs(4));  // countdown
    boss::Alive(*tentacle) = 1;
    tentacle->level = 32;                                      // glow
}

namespace {
constexpr int16_t kBurst = 32;      // it bursts out of the water this high
constexpr int32_t kTopSpeed = 8;    // its fastest rise or dive
constexpr int16_t kRippleDepth = 8;

Boss& Tentacle() { return BOSS[uint32_t(bossNum)]; }

// The tentacle's fields by role: stateE its phase, timerB the wait before
// the next, timerD its frame delay once dead, shade its flash, other the
// stretch of water it roams (top: how high it rises, bottom: the water line).
enum Phase : int8_t { kSubmerged = 0, kRising = 1, kSinking = 2 };
int8_t& PhaseOf(Boss& t) { return boss::StateE(t); }
int16_t& Wait(Boss& t) { return boss::TimerB(t); }

int16_t NextWait(int8_t skill) {
    switch (skill) {
        case 0:
            return int16_t(RandomRange(GameSecs(4), GameSecs(5)));
        case 1:
            return int16_t(RandomRange(GameSecs(3), GameSecs(4)));
        case 2:
            return int16_t(RandomRange(GameSecs(2), GameSecs(3)));
        default:
            return int16_t(RandomRange(GameSecs(1), GameSecs(2)));
    }
}

void Surface(Boss& t) {
    DoSplash(action::splash, CentreH(t.base.rect), boss::Other(t).bottom, 1, 0, 1, 0x10000, 0);
    OffsetSprite_VT(t, 0, -kBurst);
    PhaseOf(t) = kRising;
    Wait(t) = GameSecs(1);
}

void Rise(Boss& t) {
    const Rect& other = boss::Other(t);
    if (t.base.rect.top > other.top) {
        t.speedV = std::max<int32_t>(t.speedV - 1, -kTopSpeed);
        OffsetSprite_VT(t, int16_t(t.speedH), int16_t(t.speedV));
    }
    if (t.base.rect.top > other.top) return;
    FitFromTop(t, other.top);
    t.speedV = 0;
    PhaseOf(t) = kSinking;
    const int32_t drift = heroFILE.SkillLevel() + 1;
    t.speedH = CentreH(HERO.base.rect) < CentreH(t.base.rect) ? -drift : drift;
}

// Down toward the hero; under the water it moves to a new spot, and a dead
// tentacle is gone.
bool Sink(Boss& t) {
    const Rect& other = boss::Other(t);
    if (t.base.rect.top < other.bottom) {
        t.speedV = std::min<int32_t>(t.speedV + 1, kTopSpeed);
        OffsetSprite_VT(t, int16_t(t.speedH), int16_t(t.speedV));
    }
    if (t.base.rect.top < other.bottom) return true;
    FitFromTop(t, other.bottom);
    t.speedH = t.speedV = 0;
    const int16_t width = int16_t(other.right - other.left);
    const int16_t spot = int16_t(other.left + (width > 0 ? int16_t(RandomOf(width)) : 0));
    OffsetSprite(t, int16_t(spot - CentreH(t.base.rect)), 0);
    Wait(t) = NextWait(heroFILE.SkillLevel());
    if (!boss::Alive(t)) {
        t.base.on = 0;
        return false;
    }
    PhaseOf(t) = kSubmerged;
    return true;
}

void Ripple(Boss& t) {
    if (!((PhaseOf(t) != kSubmerged && t.base.step == 0) || t.base.step == 3)) return;
    const int32_t reach = t.realRect.right - t.realRect.left + 16;
    const int16_t offset = reach != 0 ? int16_t(RandomOf(reach)) : 0;
    DoSplash(action::splash, int16_t(t.realRect.left + offset), int16_t(boss::Other(t).bottom - kRippleDepth),
             1, 0, 0, 0x8000, 0);
}
}  // namespace

void MoveTentacle() {
    Boss& t = Tentacle();
    if (Wait(t) > 0) {
        Wait(t)--;
    } else {
        switch (PhaseOf(t)) {
        case kSubmerged: Surface(t); break;
        case kRising: Rise(t); break;
        case kSinking:
            if (!Sink(t)) return;
            break;
        default: break;
        }
    }
    Ripple(t);
}

void AnimateTentacle() {
    Boss& t = Tentacle();
    AlignNextStep(&t, 0, -1);
    if (t.base.step == 3 && t.animDir == 1)
        t.animDir = -1;
    else if (t.base.step == 0 && t.animDir == -1)
        t.animDir = 1;
    if (!boss::Alive(t)) t.base.actionCount = ++boss::TimerD(t);  // stepTime grows with the frame delay
    SetSpriteReal(&t, 0);
    if (t.level > 32) {  // shade
        t.level = int8_t(t.level - 2);
        if (t.level <= 32) t.level = boss::Alive(t) ? 32 : 40;
    }
    if (boss::Alive(t))
        t.color.green = uint8_t(t.level);
    else
        t.color.red = uint8_t(t.level);
}
