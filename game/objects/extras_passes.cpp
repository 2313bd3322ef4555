/*
 * Steps the level's short-lived objects in three passes: AnimateExtras handles frames, fades and
 * timers, MoveExtrasBySpeed applies the extras' own speeds, and MoveExtras runs the move rules of
 * the separate kinds. The passes walk the sprite pools through shared index globals and hand each
 * sprite to a helper chosen by its pool or action. A sprite ends when its base.on is cleared. An
 * explosion only flags that it wants another link; the link itself is not made here.
 */
#include "game/objects/extras_passes.h"

#include <algorithm>

#include "engine/app/random.h"
#include "engine/blit/ripple.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_records.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/objects/bomb_fall.h"
#include "game/objects/effect_roles.h"
#include "game/objects/extra_kinds.h"
#include "game/objects/bombs.h"
#include "game/objects/bucket_water.h"
#include "game/bosses/black_knight/mugs.h"
#include "game/objects/moths.h"
#include "game/objects/spells.h"
#include "game/objects/torches.h"
#include "game/objects/fireballs.h"
#include "game/objects/storm_clouds.h"
#include "game/objects/item_steps.h"
#include "game/objects/range_check.h"
#include "game/objects/spark.h"
#include "game/objects/splash.h"
#include "game/objects/trap_roles.h"
#include "game/screens/end_water.h"
#include "game/screens/training_marker.h"
#include "game/view/day_night.h"

namespace {

constexpr int8_t kExplosionBiggest = 4;
constexpr int8_t kChainFrame = 2;
constexpr int8_t kBarrelSplatLast = 3;
constexpr int8_t kCrushLast = 2;
// The backdrop of a sea room: the end screen's ocean.
constexpr uint8_t kOceanBackdrop = 4;

// Grows to its biggest frame, asking for the next link of its chain at frame
// 2 while links are left, then shrinks back and ends.
void AnimateExplosion(SpriteVT& s) {
    // The timer is the link's starting delay: nothing reloads it here, so once it has run out the
    // frames change on every tick.
    if (s.timer != 0) {
        s.timer--;
        return;
    }
    // A link started at frame 0 shows 1, 2, 3, 4, then 3, 2, 1, 0, and goes off on the tick after.
    // The chain request sits in the growing branch, so passing frame 2 again on the way down asks
    // for nothing.
    if (s.animDir == 1 && s.base.step <= 3) {
        s.base.step++;
        RefitCentred(s);
        if (s.base.step == kExplosionBiggest) {
            s.animDir = -1;
        } else if (s.base.step == kChainFrame && effect::Count(s) != 0) {
            // Lowered before the request, so a link that still counts 3 hands on 2, and one that
            // counts 0 asks for none.
            effect::Count(s)--;
            effect::ChainPending(s) = 1;  // the next link is asked for
        }
    } else if (s.animDir == -1 && s.base.step > 0) {
        s.base.step--;
        RefitCentred(s);
    } else if (s.animDir == -1) {
        s.base.on = 0;
    }
}

// A flying mug shows its two frames in turn and turns a quarter every second
// step.
void SpinMug(SpriteVT& mug) {
    if (mug.base.step == 0) {
        AlignNextStep(&mug, 0, -1);
        return;
    }
    AlignNextStep(&mug, 0, 0);
    // The mask keeps the quarter turns within 0 to 3, so 3 is followed by 0.
    effect::Angle(mug) = (effect::Angle(mug) + 1) & 3;
}

// Only a boulder that has burst or is splashing has frames to step here; under another action it
// is left as it is.
void AnimateBoulder(SpriteVT& s) {
    if (s.base.action == action::barrsplat) {
        if (s.base.step <= kBarrelSplatLast)
            AlignNextStep(&s, 0, -1);
        else
            s.base.on = 0;
    } else if (s.base.action == action::splash) {
        AnimateSprite_Splash(&s);
    }
}

void AnimateStalactite(SpriteVT& s) {
    if (s.base.action == action::splash) {
        AnimateSprite_Splash(&s);
    } else if (s.base.action == action::stalcrush) {
        if (s.base.step <= kCrushLast) {
            s.base.step++;
            RefitStanding(s);
            return;
        }
        // The crushed frames grow to 3 and stay there while the sprite fades: an alpha of 32 would
        // last eight steps.
        s.color.alpha = int8_t(s.color.alpha - 4);
        if (s.color.alpha <= 0) s.base.on = 0;
    }
}

void AnimateSpell() {
    if (SPELL.base.action == action::fbring)
        SPELL.base.step = uint8_t((SPELL.base.step + 1) & 3);
    else if (SPELL.base.action == action::wizzap)
        effect::Timer3(SPELL) = int16_t(!effect::Timer3(SPELL));
}

// The embers' colour, an opaque orange.
RGBAColor16 EmberColour() { return QuickRGBA16(31, 24, 0, 32); }

// The free spark with the highest index, sparkNum left on it; none when
// every spark is in flight.
Spark* HighestFreeSpark() {
    // The shared sparkNum is the loop counter itself, so it is left at -1 when no spark is free.
    for (sparkNum = int16_t(SPARK.Size() - 1); sparkNum >= 0; sparkNum--)
        if (!SPARK[uint32_t(sparkNum)].active) return &SPARK[uint32_t(sparkNum)];
    return nullptr;
}

// A spark popping out of the fire, filled by hand into the highest free
// slot: it flies sideways, away from the fire's middle, and falls.
void PopSpark(const Point& centre) {
    PlaySound_RU3(&sparkSND, NextChanRU3(), nullptr, 255, 60, 0);
    // The sound and both position draws come before the search for a slot, so they happen even
    // when every spark is in flight.
    const auto h = int16_t(centre.h + int32_t(RandomOf(64)) - 32);
    const auto v = int16_t(centre.v + int32_t(RandomOf(24)));
    Spark* free = HighestFreeSpark();
    if (!free) return;
    Spark& s = *free;
    s.Reset();
    s.hPos = int32_t(h) * 256;
    s.vPos = int32_t(v) * 256;
    s.angle = int16_t(RandomOf(360));
    s.dist = uint8_t(RandomOf(10) + 5);
    s.speed = int32_t(RandomOf(uint32_t(s.dist) * 256)) + 256;
    s.color = EmberColour();
    (void)RandomOf(6);  // the fall's draw, as every falling spark makes
    s.active = 1;
    s.gravity = 1;
    // One pixel is 256 units, so a dist of 8 gives 8 pixels a step. A spark starting exactly on
    // the centre goes right.
    s.hSpeed = int32_t(s.dist) * 256 * (h < centre.h ? -1 : 1);
    s.vSpeed = 0;
}

// The fireplace flickers 0, 1, 2, 3, 0 ..., its heat shimmers twice as fast
// as the steps, an ember rises every step and now and then a spark pops.
void AnimateFireplace() {
    FPLACE.count = uint8_t((FPLACE.count + 1) & 3);
    // The inner call's result feeds the outer one, which advances the ripple two steps for each
    // step of the flames.
    AdvanceRipple(AdvanceRipple(&FPLACE.ripple));
    const Point centre = RectCentre(FPLACE.destRect);
    const auto h = int16_t(centre.h + int32_t(RandomOf(64)) - 32);
    DoSparks(1, 1, 5, EmberColour(), h, centre.v, 0, -1, -1, 1);
    if (RandomOf(50) == 0) PopSpark(centre);
}

// The spike wall shakes in its shaft, then drops, still shaking, until it
// has left the shaft.
void MoveSpikeWall() {
    SpriteVT& wall = BARRIER;
    int16_t& shakes = trap::TimerB(wall);
    // Even counts move the wall left and odd ones right, so the shaking does not add up to a
    // drift. The count keeps falling below 0 during the drop; -1 % 2 is -1 in C++, which still
    // differs from 0, so the sides go on alternating.
    OffsetSprite_VT(wall, int16_t(shakes % 2 == 0 ? -1 : 1), 0);
    shakes--;
    if (shakes <= 0) {
        // The drop starts on the tick that brings the count to 0. From rest the speed goes 1, 2,
        // 3, 4 and then stays at 4.
        if (wall.speedV <= 3) wall.speedV++;
        OffsetSprite_VT(wall, 0, int16_t(wall.speedV));
    }
    // Tested after the move, so the wall goes off on the very tick it stops overlapping its
    // clipRect.
    if (RectsOverlap(wall.base.rect, wall.clipRect))
        SetSpriteReal(&wall, 0);
    else
        wall.base.on = 0;
}

}  // namespace

// The loops run on the pools' shared index globals and read them again after each call, so a step
// that changes its own pool's index changes where the walk resumes.
void AnimateExtras() {
    for (itemNum = int8_t(FirstOn(ITEM)); itemNum >= 0; itemNum = NextOn(ITEM, itemNum))
        AnimateItem(ITEM[uint32_t(itemNum)]);
    for (weapNum = int8_t(FirstOn(WEAP)); weapNum >= 0; weapNum = NextOn(WEAP, weapNum)) {
        Weapon& weapon = WEAP[uint32_t(weapNum)];
        if (weapon.base.action == action::splash) AnimateSprite_Splash(&weapon);
    }
    for (mugNum = int8_t(FirstOn(MUG)); mugNum >= 0; mugNum = NextOn(MUG, mugNum)) {
        SpriteVT& mug = MUG[uint32_t(mugNum)];
        if (mug.animDir == 1) SpinMug(mug);
    }
    for (extraNum = int8_t(FirstOn(EXTRA)); extraNum >= 0; extraNum = NextOn(EXTRA, extraNum)) {
        SpriteVT& s = EXTRA[uint32_t(extraNum)];
        FlickerExtra(s);
        // The tick that counts the timer down does not animate. A rule that sets the timer to 1
        // therefore runs every second tick, and one that sets 2 every third.
        if (s.timer != 0)
            s.timer--;
        else
            AnimateExtraKind(s);
    }
    for (fireNum = int8_t(FirstOn(FIRE)); fireNum >= 0; fireNum = NextOn(FIRE, fireNum)) {
        SpriteVT& fire = FIRE[uint32_t(fireNum)];
        // A fire's timer counts down under whatever action it has, but only a splash changes its
        // frame in this loop.
        if (fire.timer != 0)
            fire.timer--;
        else if (fire.base.action == action::splash)
            AnimateSprite_Splash(&fire);
    }
    for (bouldNum = int8_t(FirstOn(BOULD)); bouldNum >= 0; bouldNum = NextOn(BOULD, bouldNum))
        AnimateBoulder(BOULD[uint32_t(bouldNum)]);
    AnimateBombs();
    for (explNum = int8_t(FirstOn(EXPL)); explNum >= 0; explNum = NextOn(EXPL, explNum))
        AnimateExplosion(EXPL[uint32_t(explNum)]);
    if (SPELL.base.on) AnimateSpell();
    AnimateWater();
    for (stalacNum = int8_t(FirstOn(STALAC)); stalacNum >= 0; stalacNum = NextOn(STALAC, stalacNum))
        AnimateStalactite(STALAC[uint32_t(stalacNum)]);
    AnimateSpells();
    AnimateStars();
    AnimateTorches();
    AnimateMarker();
    if (gamePLAY && levelEXTRA.sceneryKind == kOceanBackdrop) AnimateEndWater();
    if (FPLACE.present) AnimateFireplace();
}

void MoveExtrasBySpeed() {
    for (extraNum = int8_t(FirstOn(EXTRA)); extraNum >= 0; extraNum = NextOn(EXTRA, extraNum)) {
        SpriteVT& s = EXTRA[uint32_t(extraNum)];
        // MoveLeaf applies a leaf's speed in MoveExtras; moving it here as well would count the
        // speed twice.
        if (s.base.action == action::leaf) continue;
        if (s.base.action != action::puff) {
            OffsetSprite_VT(s, int16_t(s.speedH), int16_t(s.speedV));
            continue;
        }
        // A puff's speed is in 1/256 pixels, so it is summed in posH and posV and the rectangle is
        // rebuilt from them. This keeps the fractions: at a speed of 652, a puff at 25600 reaches
        // 26252 and then 26904, pixels 102 and 105. Passing that speed to OffsetSprite_VT would
        // throw it 652 pixels.
        s.posH += s.speedH;
        s.posV += s.speedV;
        const Rect old = s.base.rect;
        CentreOnFrame(s, int16_t(s.posH >> 8), int16_t(s.posV >> 8));
        // The rectangle was placed afresh, so the distance covered is added to moveDelta
        // separately: a left edge going from 90 to 93 adds 3.
        s.moveDelta.h = int16_t(s.moveDelta.h + s.base.rect.left - old.left);
        s.moveDelta.v = int16_t(s.moveDelta.v + s.base.rect.top - old.top);
    }
}

void MoveExtras() {
    MoveMugs();
    for (extraNum = int8_t(FirstOn(EXTRA)); extraNum >= 0; extraNum = NextOn(EXTRA, extraNum))
        MoveExtraKind(EXTRA[uint32_t(extraNum)]);
    // Torches are walked by slot number with no test of base.on, unlike the pools around them.
    for (torchNum = int8_t(TORCH.Size() - 1); torchNum >= 0; torchNum--) CheckSpriteBounds(&TORCH[uint32_t(torchNum)]);
    for (itemNum = int8_t(FirstOn(ITEM)); itemNum >= 0; itemNum = NextOn(ITEM, itemNum)) {
        ItemVT& item = ITEM[uint32_t(itemNum)];
        if (item.base.action != action::splash) MoveItem(item);
    }
    for (bombNum = int8_t(FirstOn(BOMB)); bombNum >= 0; bombNum = NextOn(BOMB, bombNum)) {
        SpriteVT& bomb = BOMB[uint32_t(bombNum)];
        // A bomb under another action, such as one already going off, is not moved.
        if (bomb.base.action == action::bomb || bomb.base.action == action::bombfall) MoveBomb(bomb);
    }
    for (flyNum = int8_t(FirstOn(FLY)); flyNum >= 0; flyNum = NextOn(FLY, flyNum)) {
        SpriteVT& moth = FLY[uint32_t(flyNum)];
        if (moth.base.action == action::moth) MoveMoth(moth);
    }
    MoveFireballs();
    MoveSpells();
    MoveMarker();
    MoveSparks();
    MoveClouds();
    // BARRIER also serves other barriers, so the action is checked before the spike wall's rule
    // may use its fields.
    if (BARRIER.base.on && BARRIER.base.action == action::spikewall) MoveSpikeWall();
}
