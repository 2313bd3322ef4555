/*
 * Turns requests for fire, smoke and light into pool sprites. The spawners share one path: take a
 * slot, fit its frame to a point, activate it and fill the speeds, colour and role fields for a
 * later pass to read. The slot is tested for null before anything is written to it, and the burst
 * makers stop at the first null. Three pools are used, so a crowd of extras does not keep out the
 * bosses' flames or the wall clouds. The last two functions work on sprites that already exist.
 */
#include "game/objects/fire_smoke.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_off.h"
#include "game/objects/effect_roles.h"
#include "game/objects/spark.h"

namespace {

constexpr int8_t kStampLayer = 8;
constexpr int8_t kCandleGlow = 10, kElectricGlow = 16;
constexpr uint16_t kCandleGlowColour = 0x7EE9;    // red 31, green 23, blue 9
constexpr uint16_t kElectricGlowColour = 0x7F0F;  // red 31, green 24, blue 15
constexpr int32_t kSmallFlameScale = 100;         // per cent of the frame
constexpr int8_t kCharred = 3;

// A point along the bottom of the rectangle, eight pixels up: no draw for a
// rectangle without width.
int16_t DrawnLeftOffset(const Rect* r) {
    const int32_t width = r->right - r->left;
    return width != 0 ? int16_t(RandomOf(uint32_t(width))) : 0;
}

// The two flips are separate draws in a fixed order; swapping them would change what each later
// random draw gives.
void DrawFlips(SpriteClass& s) {
    s.base.flipH = uint8_t(RandomOf(2));
    s.base.flipV = uint8_t(RandomOf(2));
}

}  // namespace

// Both kinds share one action, so Count, level and colour are what tell them apart. The electric
// glow returns early and ignores cell and piece.
void CandleLight(int32_t cell, int32_t piece, int16_t h, int16_t v, uint8_t kind) {
    SpriteVT* s = TakeEffectSlot(EXTRA, extraNum, action::glow);
    if (!s) return;
    CentreOnFrame(*s, h, v);
    s->SpriteBaseVT::Activate();
    s->speedH = s->speedV = 0;
    if (kind != 0) {
        s->level = kElectricGlow;  // level: bright
        effect::Count(*s) = 1;  // fades once
        s->color16 = kElectricGlowColour;
        return;
    }
    s->level = kCandleGlow;
    effect::Count(*s) = 0;
    s->color16 = kCandleGlowColour;
    // The stamp is remembered before the cell is cleared. A cell outside the level is still
    // recorded, but no piece is changed.
    effect::StampCell(*s) = cell;
    effect::StampPiece(*s) = piece;
    if (cell >= 0 && cell < mainLEVEL.NumPieces()) mainLEVEL.SetPiece(kStampLayer, cell, 0);
}

void DoSmallFlames(const Rect* r, int8_t n) {
    for (int8_t i = 0; i < n; i++) {
        SpriteVT* s = TakeEffectSlot(BOSSPOW, bossPowNum, action::smallfire);
        if (!s) break;  // nothing here frees a slot: the rest would find none either
        s->scale = kSmallFlameScale;
        // Speeds are whole pixels in 256ths: -2 to 2 sideways and 4 to 7 upward, so a draw of 0
        // gives -512 across and -1024 up.
        s->speedH = (int32_t(RandomOf(5)) - 2) * 256;
        s->speedV = (-4 - int32_t(RandomOf(4))) * 256;
        s->posH = (r->left + DrawnLeftOffset(r)) * 256;
        s->posV = (r->bottom - 8) * 256;
        effect::Angle(*s) = 1;  // the anchor mode of the bosses' pass
        effect::Lingering(*s) = 1;  // the bosses' pass fades it slowly
        // The rectangle is centred on the pixel part of posH and posV, so both describe the same
        // place from the start.
        CentreOnFrame(*s, int16_t(s->posH >> 8), int16_t(s->posV >> 8));
        const auto warm = uint8_t(32 + RandomOf(16));
        s->color.red = s->color.green = warm;
        DrawFlips(*s);
        s->SpriteBaseVT::Activate();
    }
}

void DoFireSmoke(const Rect* r, int8_t n) {
    for (int8_t i = 0; i < n; i++) {
        SpriteVT* s = TakeEffectSlot(EXTRA, extraNum, action::puff);
        if (!s) break;  // nothing here frees a slot: the rest would find none either
        CentreOnFrame(*s, int16_t(r->left + DrawnLeftOffset(r)), int16_t(r->bottom - 8));
        // The position is read back from the rectangle after the frame was fitted, not from the
        // drawn point, so the two agree at the first move.
        const Point centre = RectCentre(s->base.rect);
        s->posH = int32_t(centre.h) * 256;
        s->posV = int32_t(centre.v) * 256;
        s->SpriteBaseVT::Activate();
        // Sideways speed runs from -64 to 63 and vertical speed from -512 to -1023, so a puff
        // always starts upward.
        s->speedH = int32_t(RandomOf(128)) - 64;
        s->speedV = -512 - int32_t(RandomOf(512));
        DrawFlips(*s);
        s->timer = 1;
        effect::Option(*s) = 1;  // the slow fade
        s->animDir = -1;
        s->color = QuickRGBA16(16, 16, 16, 16);
    }
}

bool DoSmokePuff(int16_t h, int16_t v) {
    SpriteVT* s = TakeEffectSlot(EXTRA, extraNum, action::smokepuff);
    if (!s) return false;
    StandOnFrame(*s, h, v);
    s->SpriteBaseVT::Activate();
    s->color = QuickRGBA16(16, 16, 16, 16);
    return true;
}

void DoSmokeCloud(int16_t h, int16_t v) {
    SpriteVT* s = TakeEffectSlot(EXTRA, extraNum, action::smokecloud);
    if (!s) return;
    CentreOnFrame(*s, h, v);
    s->SpriteBaseVT::Activate();
    effect::Count(*s) = 2;  // the frames it still drifts sideways
    s->speedV = -1 - int32_t(RandomOf(2));
    s->timer = 4;
    s->color = QuickRGBA16(12, 12, 12, 16);
}

void DoFlash(int16_t h, int16_t v) {
    SpriteVT* s = TakeEffectSlot(EXTRA, extraNum, action::flash);
    if (!s) return;
    StandOnFrame(*s, h, v);
    s->SpriteBaseVT::Activate();
}

void NewFire(int16_t h, int16_t v) {
    SpriteVT* s = TakeEffectSlot(EXTRA, extraNum, action::fire);
    if (!s) return;
    // The start frame, 0 to 3, is set before the sprite is centred, and fires lit together need
    // not flicker in unison.
    s->base.step = uint8_t(RandomOf(4));
    CentreOnFrame(*s, h, v);
    s->SpriteBaseVT::Activate();
    s->timer = 1;
}

void SmokeAndSparks(const Rect* wallRect, int8_t n, uint8_t dark) {
    const int32_t width = wallRect->right - wallRect->left, height = wallRect->bottom - wallRect->top;
    for (int8_t i = 0; i < n; i++) {
        SpriteVT* s = TakeEffectSlot(SPEC, specNum, action::smokecloud);
        if (!s) break;  // nothing here frees a slot: the rest would find none either
        // Each draw has its own statement because the order of draws inside one argument list
        // would not be fixed. A side of length 0 takes no draw and uses the wall's edge.
        const auto dy = int16_t(height != 0 ? RandomOf(uint32_t(height)) : 0);
        const auto dx = int16_t(width != 0 ? RandomOf(uint32_t(width)) : 0);
        CentreOnFrame(*s, int16_t(wallRect->left + dx), int16_t(wallRect->top + dy));
        s->SpriteBaseVT::Activate();
        s->speedH = int32_t(RandomOf(2));
        s->speedV = -1;
        // Of the four pairs of draws, two give speed 0 and one each gives -1 and 1.
        if (RandomOf(2) == 0) s->speedH = -s->speedH;
        s->color.alpha = 20;
        if (dark) s->color.SetBright(16);
    }
    const Point centre = RectCentre(*wallRect);
    DoSparks(50, 1, 20, QuickRGBA16(31, 24, 12, 32), centre.h, centre.v, 1, -1, -1, 1);
}

// Each level settles at 3: 16 goes to 12, 8, 4 and 3, and the call after that reports no change. A
// level that starts below 3 is raised to 3, which counts as a change.
bool AnimateSprite_Fire(SpriteClass* sprite) {
    bool changed = false;
    for (uint8_t* level : {&sprite->color.red, &sprite->color.green, &sprite->color.blue}) {
        const uint8_t before = *level;
        *level = *level < 8 ? kCharred : uint8_t(*level - 4);
        changed = changed || *level != before;
    }
    return changed;
}

// Alpha 16 goes to 12, 8 and 4, and the fourth call switches the sprite off, so the subtraction
// never reaches 0 or below.
void AnimateSprite_FadeAway(SpriteVT* sprite) {
    if (!effect::Fading(*sprite)) return;
    if (sprite->color.alpha <= 4)
        EnemyOff(sprite);
    else
        sprite->color.alpha = int8_t(sprite->color.alpha - 4);
}
