#include "game/core/sprite_splashes.h"

#include "engine/levels/level.h"
#include "engine/sprites/level_view.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_off.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/splash.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int16_t kSplashAction = 240;  // splashFRAME
constexpr int16_t kLeavesAction = 317;  // hayFRAME, also the leaves
constexpr uint8_t kWater = 6;
constexpr uint8_t kSwampWater = 40;
constexpr uint16_t kGraveDirtPieces[] = {5087, 5088, 5089, 5344, 5345};
constexpr int16_t kGraveDirtDepth = 8;  // the cell's lowest rows that count
constexpr uint8_t kNaturalNote = 60;
constexpr uint8_t kHalfBrightness = 16;

Point BottomCentre(const SpriteClass* s) { return Point{s->base.rect.bottom, RectCentre(s->base.rect).h}; }

uint8_t WaterUnder(const SpriteClass* s) {
    const Point p = BottomCentre(s);
    const uint8_t value = WallPixel(&mainLEVEL, p.h, p.v);
    return value == kWater || value == kSwampWater ? value : 0;
}

bool TreesUnder(const SpriteClass* s) {
    const Point p = BottomCentre(s);
    return TreesPixel(p.h, p.v);
}

// Raises the sprite's rectangle (not its parts) a pixel at a time while
// `under` holds, and no further than out of the level: the masks read at the
// level's edge repeat forever.
template <class Test>
void RiseOutOf(SpriteClass* s, Test under) {
    while (under(s) && InBounds(s)) OffsetRect(&s->base.rect, 0, -1);
}

// The volume of a splash of scale s (16.16): 256 for 1.0, truncated.
int16_t SplashVolume(int32_t scale) { return int16_t(int64_t(scale) * 256 / 65535); }

// The splash's rectangle takes its frame's size times its scale, centred on
// its old centre and standing on `bottom`, then sinks 4 pixels into what it
// splashes.
void SeatSplash(SpriteBaseVT* splash, int16_t bottom) {
    if (const Frame* frame = splash->base.CurrentFrame()) {
        const auto width = int16_t(int64_t(frame->Width()) * splash->scale / 0x10000);
        const auto height = int16_t(int64_t(frame->Height()) * splash->scale / 0x10000);
        const auto left = int16_t(RectCentre(splash->base.rect).h - width / 2);
        splash->base.rect = Rect{int16_t(bottom - height), left, bottom, int16_t(left + width)};
    }
    OffsetSprite_VT(*splash, 0, 4);
}

// The sprite, reset in place, plays `action` from `step` at `scale` where it
// stood. Its generator is not kept.
void BecomeEffect(SpriteBaseVT* s, int16_t action, int8_t step, int32_t scale) {
    const Rect rect = s->base.rect;
    s->SpriteBaseVT::Reset();
    s->base.prevAction = s->base.action;
    s->base.SetFrame(frameLIST[action]);
    s->base.action = action;
    s->base.step = step;
    s->base.actionCount = 0;
    s->DisableParts();
    s->scale = scale;
    s->base.rect = rect;
    SeatSplash(s, rect.bottom);
    s->SpriteBaseVT::Activate();
}

}  // namespace

bool CheckWaterSplash_Self(SpriteBaseVT* s, int8_t step, int32_t scale, uint32_t channel, uint8_t sound) {
    const uint8_t water = WaterUnder(s);
    if (!water) return false;
    RiseOutOf(s, WaterUnder);
    const Point c = RectCentre(s->base.rect);
    if (DoSplash(kSplashAction, c.h, c.v, water == kSwampWater, step, sound, scale, channel))
        SeatSplash(&EXTRA[uint32_t(extraNum)], s->base.rect.bottom);
    EnemyOff(s);
    return true;
}

bool CheckGraveDirt_Self(SpriteBaseVT* s, int32_t scale) {
    const Point p = BottomCentre(s);
    const int16_t cell = mainLEVEL.GetPieceNumber(p.h, p.v);
    const uint16_t piece = mainLEVEL.GetPiece(3, cell);
    if (s->base.rect.bottom < mainLEVEL.GetPieceRect(cell).bottom - kGraveDirtDepth) return false;
    for (uint16_t dirt : kGraveDirtPieces) {
        if (piece != dirt) continue;
        PlaySound_RU3(&mudSND, NextChanRU3(), &s->base.drawRect, SplashVolume(scale), kNaturalNote, 0);
        DoSplash_Self(s, 0, scale);
        s->lookup = dirtTABLE;
        return true;
    }
    return false;
}

bool CheckTreesCrash_Self(SpriteBaseVT* s, int8_t step, int32_t scale, uint32_t channel, uint8_t sound) {
    if (!TreesUnder(s)) return false;
    RiseOutOf(s, TreesUnder);
    if (channel == 0) channel = NextChanRU3();
    if (sound) PlaySound_RU3(&leavesSND, channel, &s->base.drawRect, SplashVolume(scale), kNaturalNote, 0);
    BecomeEffect(s, kLeavesAction, step, scale);
    s->lookup = slimeTABLE[0];
    s->color.red = s->color.green = s->color.blue = kHalfBrightness;
    return true;
}

SpriteBaseVT* DoSplash_Self(SpriteBaseVT* s, int8_t step, int32_t scale) {
    const int8_t generator = s->generator;
    BecomeEffect(s, kSplashAction, step, scale);
    s->generator = generator;
    return s;
}
