#include "game/bosses/warthog.h"

#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_kinds.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/stoning.h"
#include "game/hero/floor_tests.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int32_t kRunSpeed = 8;
}  // namespace

void ActivateWarthog(const Rect& cell, int32_t index, uint16_t piece) {
    Boss* hog = TakeBossSlot();
    if (!hog) return;
    StartAction(*hog, action::hogrun);
    StandOnFrame(*hog, CentreH(cell), cell.bottom);
    hog->facing = CentreH(HERO.base.rect) < CentreH(hog->base.rect) ? -1 : 1;
    hog->CalcFlipH();
    hog->speedH = kRunSpeed;
    boss::Alive(*hog) = 1;
    hog->Activate();
    boss::OriginCell(*hog) = index;
    boss::OriginPiece(*hog) = piece;
    if (index >= 0 && index < mainLEVEL.NumPieces()) mainLEVEL.SetPiece(8, index, 0);
}

namespace {
constexpr int8_t kLookAhead = 24;  // it tests the ground this far ahead
constexpr int8_t kProbe = 4;       // a wall this far up, no floor this far down: it turns

// A wall ahead at its height, or no floor ahead to run on.
bool Blocked(Boss& hog) {
    const auto ahead = int8_t(hog.facing * kLookAhead);
    return CheckFloors(&hog, ahead, -kProbe, 0) || !CheckFloors(&hog, ahead, kProbe, 0);
}
}  // namespace

void MoveWarthog() {
    Boss& hog = BOSS[uint32_t(bossNum)];
    if (IsStoned(hog)) return MoveEnemy_Stoned(hog, 65536);
    if (hog.base.step == 0 && RectsOverlap(hog.base.rect, mainLEVEL.viewRect))
        PlayLevelSound_RU3(&warthogSND[0], NextChanRU3(), &hog.base.rect, 255, 60);
    hog.base.step = hog.base.step <= 6 ? int8_t(hog.base.step + 1) : 0;
    const auto run = int16_t(hog.speedH * hog.facing);
    OffsetSprite_VT(hog, run, 0);
    if (Blocked(hog)) {
        // It backs off no further than it came, so that a ledge with no
        // floor either side cannot send it running back across the level.
        for (int32_t back = 0; back < hog.speedH && Blocked(hog) && InBounds(&hog); back++)
            OffsetSprite_VT(hog, int16_t(-hog.facing), 0);
        hog.facing = int8_t(-hog.facing);
        hog.CalcFlipH();
    }
    if (RectsOverlap(hog.base.rect, mainLEVEL.outerActionRect)) return;
    hog.base.on = 0;
    if (boss::Alive(hog) && boss::OriginCell(hog) >= 0 &&
        boss::OriginCell(hog) < mainLEVEL.NumPieces())
        mainLEVEL.SetPiece(8, boss::OriginCell(hog), uint16_t(boss::OriginPiece(hog)));
}
