/*
 * Changes the state of the hero's chopper pack at its turning points: breaking, running dry,
 * falling, meeting a hazard and landing. The functions mostly set shared fields of CHOP and H; the
 * engine's step then acts on them, counting chop6 and chopperDelay down and working through chop8
 * and chop9. Landing resets the flight fields first, then starts the failure countdown if the
 * engine cannot run, and looks for gas last.
 */
#include "game/hero/chopper.h"

#include "engine/math/geometry.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_items.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/spark.h"
#include "engine/sprites/sprite_alignment.h"
#include "platform/toolkit/rects.h"

namespace {
Hero& H = HERO;

constexpr int16_t kPropellerWidth = 28, kPropellerHeight = 8;
constexpr int16_t kEngineX = 320;  // the engine loops centred
constexpr int8_t kEngineStopPause = 8, kFailureCountdown = 50, kWorriedHead = 3;
constexpr uint8_t kHazardStrip = 3;
constexpr int16_t kGrid = 8;

// The engine stops: a pause before the countdown of its failure.
void EngineStops() {
    // The two counters run together: once the 8 has run down, the engine of a landed, unbroken
    // pack is switched off, while chopperDelay goes on from 50 toward the give-out at 20.
    CHOP.chop6 = kEngineStopPause;  // gasTimer
    H.chopperDelay = kFailureCountdown;
    hero::HeadPose(H) = kWorriedHead;
}

bool IsHazard(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) == kHazardStrip; }

// One quarter of the hazard scan: h from h0 toward cx, v from v0 toward cy,
// on the grid.
bool HazardInQuarter(int16_t h0, int16_t cx, int16_t v0, int16_t cy) {
    // Starting at the outer edge and stepping inward tests the edge itself: from 100 toward a
    // centre of 110 the columns are 100 and 108. The caller starts one scan at each corner, so no
    // edge is skipped when the width is not a multiple of 8.
    const int16_t dh = h0 <= cx ? kGrid : int16_t(-kGrid), dv = v0 <= cy ? kGrid : int16_t(-kGrid);
    for (int16_t h = h0; dh > 0 ? h <= cx : h >= cx; h = int16_t(h + dh))
        for (int16_t v = v0; dv > 0 ? v <= cy : v >= cy; v = int16_t(v + dv))
            if (IsHazard(h, v)) return true;
    return false;
}

// The gas item under one of his feet, taken.
void TakeGasUnderFeet() {
    const Rect& r = H.base.rect;
    const Point feet[2] = {{int16_t(r.bottom - 8), int16_t(CentreH(r) - 6)}, {int16_t(r.bottom - 8), int16_t(CentreH(r) + 6)}};
    // Each active item under a foot is taken, not just the first. The counter is the global
    // itemNum, so it must still hold its value when GetItem returns.
    for (itemNum = 31; itemNum >= 0; itemNum--) {
        const ItemVT& item = ITEM[uint32_t(itemNum)];
        if (!item.base.on || !(PtInRect(feet[0], &item.base.rect) || PtInRect(feet[1], &item.base.rect))) continue;
        hero::Target(H) = -1;
        GetItem(itemNum);
        // Gas cancels only a countdown that is already running, and not for a broken pack. The
        // head leaves its worried pose for the one matching an aiming arm: aimPower 8 gives pose
        // 1, 12 gives 2.
        if (H.chopperDelay && heroFILE.heroInfo.gas && !CHOP.broken) {
            H.chopperDelay = 0;
            hero::HeadPose(H) =
                H.parts[0].action == act::armaim ? int8_t(H.aimPower <= 6 ? 0 : H.aimPower <= 10 ? 1 : 2) : 1;
        }
    }
}
}  // namespace

void LoopChopperEngine(ALSound* sound) {
    loopSND[1] = sound;
    StartLoopSound(sound, heroLoopCHAN, kEngineX);
}

void PlacePropeller(Hero& hero, int16_t dh, int16_t dv) {
    SpritePart& propeller = hero.parts[2];
    const auto left = int16_t(CentreH(hero.base.rect) + dh - kPropellerWidth / 2);
    const auto top = int16_t(hero.base.rect.top + dv - 4);
    propeller.rect = Rect{top, left, int16_t(top + kPropellerHeight), int16_t(left + kPropellerWidth)};
    propeller.on = 1;
}

void AlignChopperParts_Fly(Hero* hero) {
    PartTakes(*hero, 0, act::armlever, 1);
    PartTakes(*hero, 1, act::armlever, 1);
    PlacePropeller(*hero, int16_t(-2 * hero->facing), 7);
}

void HeroBreakChopper() {
    if (CHOP.broken) return;
    const auto h = CentreH(H.base.rect), v = int16_t(H.base.rect.top + 8);
    QuickRGBA16 colour(31, 24, 12, 32);
    DoSparks(10, 10, 30, colour, h, v, 0, -5, 5, 1);
    DoSparks(10, 10, 30, colour, h, v, 0, 175, 185, 1);
    PlaySound_RU3(&chopperBreakSND, NextChanRU3(), &H.base.drawRect, 255, 60, 0);
    AlignChopperParts_Fly(&H);
    CHOP.chop1 = 0;  // fullPower
    H.parts[2].step = 0;
    // One sputter is left, and BurnGas does not wait out the timer of a broken pack, so in the air
    // it comes at the engine's next step.
    CHOP.chop9 = 1;  // sputters
    H.chopperDelay = kFailureCountdown;
    hero::HeadPose(H) = kWorriedHead;
    hero::InputV(H) = hero::InputH(H) = 0;
    H.speedV = 4;
    H.animDir = 1;
    CHOP.chop8 = 3;  // stall
    CHOP.chop6 = kEngineStopPause;
    CHOP.chop4 = 1;  // failing
    CHOP.broken = 1;
}

void ChopperNoGas() {
    CHOP.chop9 = 3;  // sputters
    CHOP.chop4 = 0;  // failing
    if (H.base.action != act::chopland) return;
    if (CHOP.chop1 == 1) LoopChopperEngine(&chopperSND[0]);  // fullPower: waiting to lift off
    CHOP.chop1 = 0;
    EngineStops();
}

void HeroFall_Chopper() {
    EnterAction(H, act::chopfall, 0, 0, FitV::bottom);
    OffsetSprite(H, int16_t(-2 * H.facing), -4);
}

bool CheckChopperHazard() {
    if (!hero::Alive(H) || !H.chopperWorn) return false;
    const Rect& r = H.realRect;
    const auto cx = CentreH(r), cy = CentreV(r);
    if (!(HazardInQuarter(r.left, cx, r.top, cy) || HazardInQuarter(r.right, cx, r.top, cy) ||
          HazardInQuarter(r.left, cx, r.bottom, cy) || HazardInQuarter(r.right, cx, r.bottom, cy)))
        return false;
    HeroKill(0);
    return true;
}

void HeroLandChopper() {
    StopLoopChannel(heroLoopCHAN);
    loopSND[1] = &chopperSND[0];
    if (!CHOP.broken) StartLoopSound(&chopperSND[0], heroLoopCHAN, kEngineX);
    EnterAction(H, act::chopland, 0, BackEdge(H), FitV::bottom);
    SpritePart& arm = H.parts[0];
    if (arm.action == act::armlever) {
        PartTakes(H, 0, act::armlever, 0);
    } else {
        // An arm busy with something else, such as aiming, keeps its action and is only aligned to
        // the new frame.
        arm.on = 1;
        AlignPart(&arm, 0, &H.base, 0);
    }
    PartTakes(H, 1, act::armlever, 0);
    PlacePropeller(H, int16_t(-5 * H.facing), 6);
    CHOP.chop1 = CHOP.chop2 = CHOP.chop7 = CHOP.chop8 = CHOP.chop9 = 0;  // fullPower, aloft, driftV, stall, sputters
    if (!heroFILE.heroInfo.gas || CHOP.broken) EngineStops();
    H.speedH /= 2;
    // A landing at speed 8 goes on at 4 and is set back by those 4 pixels.
    OffsetSprite(H, int16_t(-H.speedH), 0);
    // Gas found here clears the countdown EngineStops has just started, unless the pack is broken.
    TakeGasUnderFeet();
}
