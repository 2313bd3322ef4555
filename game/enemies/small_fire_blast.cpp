/*
 * Plays a flame sound and starts two specials, smoke and flame, at one level point.
 * DoSmallFireBlast turns the point into a screen rectangle for the sound, then hands each entry of
 * kParts to MakePart, which looks for a slot of its own in SPEC and fills it through the shared
 * cursor specNum.
 */
#include "game/enemies/small_fire_blast.h"

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/objects/effect_roles.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kBlastVolume = 128;
constexpr int8_t kGlow = 24;
constexpr uint16_t kFlameLight = 0x7311;  // a warm light
constexpr int8_t kFlameLastFrame = 4;

struct BlastPart {
    int16_t action;
    int8_t frame, stepDir, holdReload;
};
// The smoke first: a pool with one free slot shows the smoke only.
constexpr BlastPart kParts[2] = {{action::smokecloud, 0, 1, 1}, {action::bombfire, kFlameLastFrame, -1, 0}};

void MakePart(const BlastPart& part, int16_t x, int16_t y) {
    if (!FindFreeSlot(SPEC, specNum)) return;
    SpriteVT& s = SPEC[uint32_t(specNum)];
    s.Reset();
    StartAction(s, part.action, part.frame);
    s.animDir = part.stepDir;
    effect::Timer2(s) = part.holdReload;
    s.speedV = -1;               // rises a pixel a step
    if (part.action == action::smokecloud)
        s.color.red = s.color.green = s.color.blue = 16, s.color.alpha = 8;  // dark and faint
    else
        s.color16 = kFlameLight;  // glowColour
    // The anchor keeps the way back to where the sprite stood before centring: a centre moved from
    // 50 to 120 stores -70.
    const Point before = RectCentre(s.base.rect);
    CentreWithParts(s, x, y);
    const Point after = RectCentre(s.base.rect);
    s.anchorH = int16_t(before.h - after.h);  // centreDeltaH
    s.anchorV = int16_t(before.v - after.v);  // centreDeltaV
    s.SpriteBaseVT::Activate();
    s.speedH = 0;
    effect::AuxLong(s) = 0;
    s.level = kGlow;
    // The first countdown equals the reload: 1 for the smoke, 0 for the flame.
    s.timer = part.holdReload;  // frameDelay
}
}  // namespace

void DoSmallFireBlast(int16_t x, int16_t y, uint32_t channel) {
    if (channel == 0) channel = NextChanRU3();
    int16_t viewH = 0, viewV = 0;
    mainLEVEL.GetXY(&viewH, &viewV);
    Rect dest{};
    mainLEVEL.GetDestRect(&dest);
    // Rect takes top, left, bottom, right, so y comes first; the box is 8 pixels square.
    Rect sound{int16_t(y - 4), int16_t(x - 4), int16_t(y + 4), int16_t(x + 4)};
    // From level to screen coordinates: y 100 with the view's top at 60 and the destination's top
    // at 20 gives 60.
    OffsetRect(&sound, int16_t(dest.left - viewH), int16_t(dest.top - viewV));
    PlaySound_RU3(&flameSND, channel, &sound, kBlastVolume, 60, 0);
    for (const BlastPart& part : kParts) MakePart(part, x, y);
}
