// The skull's jaw above the fireplace: still until the last orb is placed,
// then, ten steps on, the other tune and a rumble, a shake with dust from
// its sides, and a lowering that speeds up and slows down until it hangs
// past 72 pixels below its start, where two pieces open the way through its
// mouth. The hero on the jaw or walking through a door is drawn behind the
// scenery.
//
// Its fields by role: stateA (placed, in play) -> dirV;  extra (its home);
// timerB (the start's delay);  timerD (shake steps left);  stateF (the extra
// lowering speed).
#include "engine/app/random.h"
#include "engine/blit/blit_pixel_formats.h"
#include "engine/core/call_trace.h"
#include "engine/sound/music.h"
#include "engine/sprites/level_view.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_kinds.h"
#include "game/bosses/boss_pixmap.h"
#include "game/bosses/boss_placement.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/orbs.h"
#include "game/levels/level_extra_utilities.h"
#include "game/objects/spark.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kShakeSteps = 33;
constexpr int16_t kSlowBelow = 60;   // it speeds up until this far below home
constexpr int16_t kStopBelow = 72;   // and stops once past this
constexpr int16_t kDustBelow = 64;   // dust falls until this far below home
constexpr int8_t kFastest = 4;
constexpr int8_t kOpeningLayer = 3;
constexpr uint16_t kOpenLeft = 17893, kOpenRight = 17894;
constexpr int16_t kBehindReach = 20;  // a hero whose feet are above the jaw's top + this stands on it
constexpr int16_t kHomeH = 320, kHomeV = 264;
constexpr int16_t kOpenDrop = 74;     // an open jaw hangs this far below home

int8_t& InPlay(Boss& jaw) { return jaw.dirV; }
int16_t& Delay(Boss& jaw) { return boss::TimerB(jaw); }
int16_t& Shake(Boss& jaw) { return boss::TimerD(jaw); }
int8_t& Lowering(Boss& jaw) { return boss::StateF(jaw); }

// The cell of the jaw's mouth and its right neighbour take the opening
// pieces.
void OpenTheWay(const Boss& jaw, uint8_t redraw) {
    const int32_t cell = mainLEVEL.GetPieceNumber(int16_t(jaw.base.rect.left + 16), int16_t(jaw.base.rect.top + 16));
    SetPiece_Safe(kOpeningLayer, cell, 0, 0, kOpenLeft, redraw);
    SetPiece_Safe(kOpeningLayer, cell, 1, 0, kOpenRight, redraw);
}

void Start() {
    altMUSIC.loop = 0;
    altMUSIC.MaxVolume();
    PlayMusic(&altMUSIC, 1);
    mainMUSIC.FadeOut(0.25f);
    PlaySound_RU3(&doorRumbleSND, NextChanRU3(), nullptr, 255, 60, 0);
}

// The way through the mouth opens; the hero turns to stand.
void Stop(Boss& jaw) {
    jaw.speedV = 0;
    OpenTheWay(jaw, 1);
    HERO.animDir = -1;
    HERO.base.actionCount = 20;  // stepTime
    HERO.base.nextAction = action::stand;
}

void Lower(Boss& jaw) {
    const int16_t below = int16_t(jaw.base.rect.top - boss::Extra(jaw).top);
    int8_t& lowering = Lowering(jaw);
    if (below < kSlowBelow) {
        if (lowering <= kFastest - 1) lowering++;
    } else if (lowering != 0) {
        if (below > kStopBelow || lowering > 1) lowering--;
        if (lowering == 0) Stop(jaw);
    }
}

// A dust height below the jaw's mouth: an empty span draws nothing, a
// negative one is taken unsigned.
int16_t DustHeight(const Boss& jaw) {
    const auto span = uint32_t(boss::Extra(jaw).bottom - (jaw.base.rect.top + 32));
    const uint32_t drop = span == 0 ? 0 : RandomOfIn("MoveSkullJaw", span);
    return int16_t(boss::Extra(jaw).bottom - int32_t(drop));
}

// Dust trickles from both sides of the jaw.
void Dust(const Boss& jaw) {
    const Rect& r = jaw.base.rect;
    const int16_t y1 = DustHeight(jaw);
    DoSparks(4, 1, 4, QuickRGBA16(10, 10, 10, 32), int16_t(r.left + 16), y1, 1, -1, -1, 1);
    const int16_t y2 = DustHeight(jaw);
    DoSparks(4, 1, 4, QuickRGBA16(10, 10, 10, 32), int16_t(r.right - 16), y2, 1, -1, -1, 1);
}
}  // namespace

void PlaceSkullJaw() {
    Boss* jaw = TakeBossSlot();
    if (!jaw) return;
    jaw->base.sheet = BossPixmap("Objects/Skull Jaw", nullptr);
    if (!jaw->base.sheet) return;
    StartAction(*jaw, action::skulljaw);
    CentreOnFrame(*jaw, kHomeH, kHomeV);
    jaw->Activate();
    boss::Extra(*jaw) = jaw->base.rect;  // home
    InPlay(*jaw) = 1;
    if (!mainLEVEL.builtIn || !CheckAllOrbs()) return;
    OffsetSprite(*jaw, 0, kOpenDrop);
    OpenTheWay(*jaw, 0);
}

void MoveSkullJaw() {
    TraceCall("MoveSkullJaw");
    Boss& jaw = BOSS[uint32_t(bossNum)];
    if (InPlay(jaw) == 1) {
        if (Delay(jaw) != 0 && --Delay(jaw) == 0) {
            Start();
            jaw.speedV = -1;
            Shake(jaw) = kShakeSteps;
        }
        if (jaw.speedV != 0) {
            jaw.speedV = -jaw.speedV;
            if (Shake(jaw) != 0)
                Shake(jaw)--;
            else if (jaw.speedV > 0)
                Lower(jaw);
            if (jaw.base.rect.top < boss::Extra(jaw).top + kDustBelow) Dust(jaw);
        }
        const Rect& hero = HERO.base.rect;
        const bool onJaw = RectsOverlap(hero, jaw.base.rect) && hero.bottom < jaw.base.rect.top + kBehindReach;
        HERO.drawnBehind = onJaw || HERO.base.action == action::enterdoor;
    }
    OffsetSprite_VT(jaw, int16_t(jaw.speedH), int16_t(jaw.speedV + Lowering(jaw)));
}
