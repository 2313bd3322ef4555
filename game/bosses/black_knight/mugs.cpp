#include "game/bosses/black_knight/mugs.h"

#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/bosses/black_knight/knight.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/spark.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kChunk = 8;
constexpr int16_t kAboveMiddle = 12;  // the mug leaves his hand this far above his middle
constexpr int16_t kMaxFall = 24;
constexpr int16_t kSlowDelay = 10;  // steps between two losses of a pixel of speed
constexpr int16_t kInset = 2;

struct Flight {
    int16_t speedH, speedV;
    int8_t facing;
};
// By octant: right, down-right, down, down-left, left, up-left, up, up-right.
// Straight up keeps the facing of the reset mug (0).
constexpr Flight kFlights[8] = {{16, 0, 1},   {16, 0, 1},   {16, 0, 1},  {-16, 0, -1},
                                {-16, 0, -1}, {-12, -12, -1}, {0, -16, 0}, {12, -12, 1}};

int8_t& Bounced(SpriteVT& mug) { return boss::Bounced(mug); }
int16_t& SlowDelay(SpriteVT& mug) { return boss::TimerB(mug); }

bool IsWall(uint8_t value) { return value == 138 || value > 251; }

// The points ahead of and behind the flying mug's centre.
int16_t FrontX(const SpriteVT& mug) {
    return int16_t(CentreH(mug.base.rect) + mug.facing * 8 - (mug.facing == 1 ? 1 : 0));
}
int16_t BackX(const SpriteVT& mug) {
    return int16_t(CentreH(mug.base.rect) - mug.facing * 8 - (mug.facing == 1 ? 1 : 0));
}
bool FrontInWall(const SpriteVT& mug) {
    return IsWall(WallPixel(&mainLEVEL, FrontX(mug), CentreV(mug.base.rect)));
}

// Back one pixel at a time while the test holds, at most across the level.
template <class Test>
void BackOut(SpriteVT& mug, Test inside) {
    for (int32_t n = mainLEVEL.levelRect.right; n > 0 && inside(mug); n--)
        OffsetSprite_VT(mug, int16_t(-mug.facing), 0);
}

// The horizontal move in chunks; a flying mug stops at a wall or at the
// level's edge and bounces softly.
void MoveAcross(SpriteVT& mug, int16_t h) {
    for (int16_t left = h; left != 0;) {
        const int16_t chunk = left > kChunk ? kChunk : left < -kChunk ? int16_t(-kChunk) : left;
        OffsetSprite_VT(mug, chunk, 0);
        left = int16_t(left - chunk);
        if (Bounced(mug)) continue;
        const int16_t cy = CentreV(mug.base.rect);
        if (FrontInWall(mug) && !IsWall(WallPixel(&mainLEVEL, BackX(mug), cy))) {
            BackOut(mug, FrontInWall);
            BounceMug(0);
            return;
        }
        if (BoundsPixel(FrontX(mug), cy)) {
            BackOut(mug, [](const SpriteVT& m) { return BoundsPixel(FrontX(m), CentreV(m.base.rect)); });
            BounceMug(0);
            return;
        }
    }
}

void MoveDown(SpriteVT& mug, int16_t v) {
    for (int16_t left = v; left != 0;) {
        const int16_t chunk = left > kChunk ? kChunk : left < -kChunk ? int16_t(-kChunk) : left;
        OffsetSprite_VT(mug, 0, chunk);
        left = int16_t(left - chunk);
    }
}

// Off once it has left the view below its top; a mug wholly above the
// level's top is off too, or a mug thrown straight up would keep its slot.
void SwitchOffOutside(SpriteVT& mug) {
    const Rect& view = mainLEVEL.viewRect;
    const Rect& r = mug.base.rect;
    if (!RectsOverlap(r, view) && r.top > view.top) mug.base.on = 0;
    if (r.bottom <= mainLEVEL.levelRect.top) mug.base.on = 0;
}

void MoveMug(SpriteVT& mug) {
    if (Bounced(mug)) {
        if (mug.speedV < kMaxFall) mug.speedV++;
        if (SlowDelay(mug) == 0) {
            mug.speedH += mug.speedH > 0 ? -1 : mug.speedH < 0 ? 1 : 0;
            SlowDelay(mug) = kSlowDelay;
        } else {
            SlowDelay(mug)--;
        }
    }
    SwitchOffOutside(mug);
    const auto h = int16_t(mug.speedH), v = int16_t(mug.speedV);
    MoveAcross(mug, h);
    MoveDown(mug, v);
    mug.realRect = mug.base.rect;
    InsetRect(&mug.realRect, kInset, kInset);
}
}  // namespace

void ThrowMug(int8_t octant) {
    for (mugNum = int8_t(MUG.Size() - 1); mugNum >= 0; mugNum--)
        if (!MUG[uint32_t(mugNum)].base.on) break;
    if (mugNum >= 0) {
        SpriteVT* mug = &MUG[uint32_t(mugNum)];
        mug->Reset();
        StartAction(*mug, action::mug);
        CentreOnFrame(*mug, knight::kRoomMiddle, int16_t(CentreV(BKNIGHT.base.rect) - kAboveMiddle));
        mug->Activate();
        const Flight& f = kFlights[octant & 7];
        mug->speedH = f.speedH;
        mug->speedV = f.speedV;
        if (f.facing != 0) mug->facing = f.facing;
    }
    knight::StepTime(BKNIGHT) = 2;
}

void MoveMugs() {
    for (mugNum = int8_t(MUG.Size() - 1); mugNum >= 0; mugNum--) {
        SpriteVT& mug = MUG[uint32_t(mugNum)];
        if (mug.base.on) MoveMug(mug);
    }
}

void BounceMug(uint8_t hard) {
    if (mugNum < 0 || uint32_t(mugNum) >= MUG.Size()) return;
    SpriteVT& mug = MUG[uint32_t(mugNum)];
    const Rect& r = mug.base.rect;
    DoSparks(8, 1, 4, QuickRGBA16(31, 24, 12, 32), int16_t(CentreH(r) + 6 * mug.facing), CentreV(r), 0, -1, -1, 1);
    PlayLevelSound_RU3(&bknightSND[6], NextChanRU3(), &mug.base.rect, 255, 60);
    if (hard) {
        mug.speedH = int32_t(double(-mug.speedH) * 0.75);
    } else {
        mug.speedH = -mug.speedH / 4;
        SlowDelay(mug) = kSlowDelay;
    }
    Bounced(mug) = 1;
    mug.facing = int8_t(-mug.facing);
}
