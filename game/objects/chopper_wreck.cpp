/*
 * Moves the free sprite of a downed chopper, first tumbling through the air and then burning where
 * it settled. While value1 is not chopcrash, each MoveChopper call turns it and lets it fall in
 * small slices until it meets a floor, swamp water, trees or the edge of the level. A floor hands
 * over to CrashChopper, which settles the wreck, places a hero who came down with it and sets off
 * a bomb. The flags of freeCHOP carry the state between steps: flag2 and flag3 the speeds, flag5
 * the turn, flag12 a landing.
 */
#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/free_sprite.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/chopper_tumble.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_weapons.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/bomb_blast.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/machinery_motion.h"
#include "game/objects/spark.h"
#include "game/objects/splash.h"

namespace {
constexpr int16_t kTreeCrashLevel = 392;  // where the hay of a chopper caught in trees bursts
constexpr int8_t kSpin = 30, kFallStep = 4, kFastest = 24;

bool Floor(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) >= kFloorMask; }

Point RotationPoint() {
    // The rotation point is kept in 256ths of a pixel; the shift drops the fraction, so 0x6480
    // gives pixel 100.
    return Point{int16_t(freeCHOP.rect.rotationV >> 8), int16_t(freeCHOP.rect.rotationH >> 8)};
}

void Burn() {
    const Point at = RotationPoint();
    const Rect b = freeCHOP.GetBounds();
    if (RandomOf(3) == 0) DoSparks(1, 10, 20, QuickRGBA16(31, 24, 12, 32), at.h, at.v, 0, -1, -1, 1);
    DoSmallFlames(&b, 1);
    DoFireSmoke(&b, 1);
}

// A corner over swamp water: the wreck splashes and sinks behind the water
// line, and the hero in control dies with it.
bool SinkInSwamp() {
    for (const QuadVertex& corner : freeCHOP.rect.drawVertex) {
        // The probe lies 8 pixels above the corner, so a corner must be that deep in the water
        // before it counts.
        const auto h = int16_t(corner.h), v = int16_t(corner.v - 8);
        if (WallPixel(&mainLEVEL, h, v) != kSwampWaterMask) continue;
        if (DoSplash(action::splash, RotationPoint().h, v, 1, 0, 1, 0x10000, NextChanRU3())) {
            SpriteVT& splash = EXTRA[uint32_t(extraNum)];
            // Lifts the splash pixel by pixel until the point 8 above its bottom has left the
            // water; the test against the level's top ends the loop if water reaches that far.
            while (WallPixel(&mainLEVEL, CentreH(splash.base.rect), int16_t(splash.base.rect.bottom - 8)) ==
                       kSwampWaterMask &&
                   splash.base.rect.top > mainLEVEL.levelRect.top)
                OffsetSprite(splash, 0, -1);
        }
        freeCHOP.flag12 = 1;  // landed
        Rect clip = mainLEVEL.levelRect;
        // Whatever hangs more than 4 pixels below the top of the probed piece is cut off, which
        // hides the sunken part.
        clip.bottom = int16_t(mainLEVEL.GetPieceRect(mainLEVEL.GetPieceNumber(h, v)).top + 4);
        freeCHOP.SetClip(&clip);
        if (hero::Alive(HERO)) HeroDeath();
        return true;
    }
    return false;
}

// A corner in the trees: the wreck is caught there in a burst of leaves.
bool CatchInTrees() {
    for (const QuadVertex& corner : freeCHOP.rect.drawVertex) {
        if (!TreesPixel(int16_t(corner.h), int16_t(corner.v - 8))) continue;
        PlaySound_RU3(&leavesSND, NextChanRU3(), &HERO.base.drawRect, 255, 60, 0);
        if (DoSplash(action::hay, RotationPoint().h, kTreeCrashLevel, 0, 0, 1, 0x10000, NextChanRU3())) {
            SpriteVT& leaves = EXTRA[uint32_t(extraNum)];
            leaves.lookup = slimeTABLE[0];
            leaves.color.SetBright(16);
        }
        freeCHOP.flag12 = 1;
        return true;
    }
    return false;
}

void Tumble() {
    FreeSprite& pack = freeCHOP;
    // The cast restores the sign of the stored byte: 255 reads as -1 and turns by -30 degrees, so
    // an angle of 10 becomes -20 and wraps to 340.
    float a = pack.Angle() + float(int8_t(pack.flag5) * kSpin);  // direction
    if (a >= 360) a -= 360;
    if (a < 0) a += 360;
    pack.prevRect = pack.rect;
    pack.ChangeAngle(a);
    RotateFreeRect(&pack.rect, a);
    auto speed = int8_t(int8_t(pack.flag3) + kFallStep);  // vSpeed
    if (speed > kFastest) speed = kFastest;
    pack.flag3 = uint8_t(speed);
    OffsetFreeSprite(&pack, int8_t(pack.flag2), 0);
    // Slices of at most 8 pixels keep a fast wreck from jumping over a thin floor or a strip of
    // water: a speed of 20 is taken as 8, 8 and 4, each followed by the tests. A speed of zero or
    // less skips the loop.
    for (int16_t rest = speed; rest > 0;) {
        const int16_t move = rest > 8 ? 8 : rest;
        rest = int16_t(rest - move);
        OffsetFreeSprite(&pack, 0, move);
        const Rect b = pack.GetBounds();
        // Behind a hero who fell out of the room the pack falls past every
        // floor too, so no crash brings him back up to a wreck.
        if (!hero::FatalFall(HERO) && Floor(CentreH(b), b.bottom)) {
            CrashChopper(CentreH(b), CentreV(b));
            return;
        }
        // Once flag12 is set these tests are skipped, so later steps make no second splash or
        // burst of leaves, while the floor test above still applies.
        if (!pack.flag12 && (SinkInSwamp() || CatchInTrees())) return;
        ClipFreeRect(&pack.rect, &mainLEVEL.levelRect);
        // Fewer than three corners left after clipping means that nothing of the wreck is inside
        // the level any more.
        if (pack.rect.polygonCount < 3) {
            pack.active = 0;
            HeroDeath();
            return;
        }
    }
}

// The wreck's bomb goes off where it lies.
void Explode(const Rect& b) {
    if (FreeBomb() < 0) return;
    SpriteVT& bomb = BOMB[uint32_t(bombNum)];
    bomb.Reset();
    StartAction(bomb, action::bomb);
    bomb.base.on = 1;
    const Point at = RotationPoint();
    CentreOnFrame(bomb, at.h, at.v);
    // Standing the bomb comes after centring it, so its height follows the wreck's bottom edge and
    // not the rotation point.
    StandOnFrame(bomb, at.h, b.bottom);
    bomb.SetDrawRect();
    bomb.count0 = NextChanRU3();  // soundChannel
    ExplodeBomb(&bomb, 4, nullptr);
}
}  // namespace

void MoveChopper() {
    if (!freeCHOP.active) return;
    if (freeCHOP.value1 == action::chopcrash)
        Burn();
    else
        Tumble();
}

void CrashChopper(int16_t h, int16_t v) {
    // A wreck that already burns ignores further crashes, so its bomb is not set off again.
    if (freeCHOP.active && freeCHOP.value1 == action::chopcrash) return;
    // Must be worked out before ChopperTumble is given the new action, because it depends on what
    // chopper and hero were doing until now.
    const bool heroToo = (freeCHOP.active && freeCHOP.value1 == action::chopdie) ||
                         (HERO.base.on && (HERO.base.action == action::chopfall || HERO.base.action == action::chopland));
    ChopperTumble(h, v, action::chopcrash);
    freeCHOP.flag2 = freeCHOP.flag3 = 0;  // hSpeed, vSpeed
    CHOP.chop1 = CHOP.chop2 = 0;          // the engine flags
    RotateFreeRect(&freeCHOP.rect, freeCHOP.Angle());
    const Rect level = mainLEVEL.levelRect;
    // First lifts the wreck out of the floor, then lowers it until its bottom centre touches one,
    // so a crash called in mid-air also ends on the ground. The bounds are read afresh after each
    // pixel, and the level's edges stop both loops.
    while (Floor(CentreH(freeCHOP.GetBounds()), freeCHOP.GetBounds().bottom) && freeCHOP.GetBounds().top > level.top)
        OffsetFreeSprite(&freeCHOP, 0, -1);
    while (!Floor(CentreH(freeCHOP.GetBounds()), freeCHOP.GetBounds().bottom) &&
           freeCHOP.GetBounds().bottom < level.bottom)
        OffsetFreeSprite(&freeCHOP, 0, 1);
    const Rect b = freeCHOP.GetBounds();
    if (heroToo) {
        StartAction(HERO, action::fall);
        CentreWithParts(HERO, CentreH(b), CentreV(b));
        StandOnFrame(HERO, CentreH(HERO.base.rect), b.bottom);
        HERO.base.on = 1;
        HERO.speedV = HERO.speedH = 0;
        HERO.animDir = 1;
        hero::Alive(HERO) = 0;
        HERO.base.sheet = heroPMAP;
        HERO.moveDelta = Point{};
    }
    Explode(b);
}
