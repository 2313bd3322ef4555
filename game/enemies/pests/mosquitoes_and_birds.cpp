/*
 * Creates mosquitoes and birds and moves them in one of two ways. MoveFlyer sends a mosquito whose
 * StateE is 1 to MoveMosquito, which chases a shifting target by momentum, and moves other flyers
 * by the fixed speed they were given at creation. Both ways end with the same smaller hit
 * rectangle. MoveMosquito and MoveFlyer work on the pest under pestNum, while FlapFlyer is handed
 * its sprite.
 */
#include "game/enemies/pests/mosquitoes_and_birds.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/pests/pest_base.h"
#include "platform/toolkit/rects.h"

// A wandering mosquito eases its momentum toward its target. The white
// birds are the room's day birds.
namespace {
constexpr int32_t kFlightSpeed = 8, kWhiteBirdSpeed = 4;
constexpr int16_t kHotInset = 4;
constexpr int16_t kBoxSide = 32, kBoxTop = 64, kBoxBottom = 96;
constexpr int32_t kDartMin = 48, kDartMax = 128;

void FaceHero(SpriteVT& p) {
    p.facing = CentreH(p.base.rect) > CentreH(HERO.base.rect) ? -1 : 1;
    p.CalcFlipH();
}

Rect WanderBox() {
    const Rect& level = mainLEVEL.levelRect;
    // Rect takes top, left, bottom, right. A level 1000 wide and 600 high from 0, 0 gives a box
    // from 32 to 968 across and from 64 to 504 down.
    return Rect{int16_t(level.top + kBoxTop), int16_t(level.left + kBoxSide), int16_t(level.bottom - kBoxBottom),
                int16_t(level.right - kBoxSide)};
}
}  // namespace

bool NewMosquitoBird(int8_t kind, int16_t h, int16_t v, Rect* out) {
    SpriteVT* p = TakeEffectSlot(PEST, pestNum, action::mosquito);
    if (!p) return false;
    // A mosquito is never white, whatever the room's dayBirds says, so it also keeps the full
    // speed.
    const bool white = kind != pest::kMosquito && levelEXTRA.dayBirds;
    if (kind == pest::kMosquito) {
        StartAction(*p, action::mosquito, int8_t(RandomOf(2)));
    } else {
        StartAction(*p, white ? action::whitebird : action::killbird, int8_t(RandomOf(2)));
        p->base.actionCount = int16_t(RandomOf(2));  // the flock's wings beat out of step
    }
    CentreOnFrame(*p, h, v);
    p->Activate();
    // Facing has to be settled before the speed is worked out from it: a bird to the right of the
    // hero gets -1 and so flies at -8, or -4 when white.
    FaceHero(*p);
    pest::Alive(*p) = 1;
    p->speedH = (white ? kWhiteBirdSpeed : kFlightSpeed) * p->facing;
    p->speedV = 0;
    pest::StateF(*p) = 0;
    pest::SetH(*p) = 0;
    pest::StateT(*p) = 0;
    pest::StateD(*p) = 0;
    pest::Kind(*p) = kind;
    if (out) *out = p->base.rect;
    return true;
}

void MoveMosquito() {
    SpriteVT& mosquito = CurrentPest();
    const Rect box = WanderBox();
    // Eased toward the target until it is there; then a new target, a
    // jitter of a pixel or two, or now and then a dart far off.
    if (!mosquito.momentum.Aligned(pest::Target(mosquito))) {
        mosquito.momentum.Update(pest::Target(mosquito));
    } else {
        Point& target = pest::Target(mosquito);
        // One draw in a hundred on arrival makes a dart, whose length across and down is drawn
        // separately from 48 to 128 and whose signs are two further draws.
        if (RandomOf(100) == 0) {
            auto dh = int16_t(RandomRange(kDartMin, kDartMax));
            auto dv = int16_t(RandomRange(kDartMin, kDartMax));
            PlaySound_RU3(&mosquitoSND, NextChanRU3(), &mosquito.base.drawRect, 255, 60, 0);
            if ((RandomOf(2) & 1) == 0) dh = int16_t(-dh);
            if ((RandomOf(2) & 1) == 0) dv = int16_t(-dv);
            target.h = int16_t(target.h + dh);
            target.v = int16_t(target.v + dv);
        } else {
            // A draw of 0 to 4 taken from 2 gives a shift of -2 to 2, so the target may also stay
            // put.
            target.h = int16_t(target.h + 2 - int16_t(RandomOf(5)));
            target.v = int16_t(target.v + 2 - int16_t(RandomOf(5)));
        }
    }
    // The target is held in the box after it has changed, since a dart of up to 128 pixels could
    // otherwise lead the mosquito out of the level.
    ContainPoint(&pest::Target(mosquito), &box);
    // The position lives in momentum.pos and the sprite is recentred on it, so a shift applied to
    // the sprite alone would be lost here.
    CentreOnFrame(mosquito, mosquito.momentum.pos.h, mosquito.momentum.pos.v);
    FaceHero(mosquito);
    CalculateMoveDelta(mosquito);
}

void MoveFlyer() {
    SpriteVT& p = CurrentPest();
    const int16_t a = p.base.action;
    if (a == action::mosquito && pest::StateE(p) == 1)
        MoveMosquito();
    else if (a == action::mosquito || a == action::killbird || a == action::whitebird)
        OffsetSprite_VT(p, int16_t(p.speedH), int16_t(p.speedV));
    p.realRect = p.base.rect;
    // The hit rectangle is rebuilt from the full one before the inset; insetting the old one would
    // shrink it further on each step.
    InsetRect(&p.realRect, kHotInset, kHotInset);
}

void FlapFlyer(SpriteVT& flyer) {
    flyer.base.step = flyer.base.step == 0 ? 1 : 0;
    if (pest::Kind(flyer) == pest::kBird) flyer.base.actionCount = 1;
}
