/*
 * Runs the generators: once a step CheckGenerators counts each active one down, and at 0 Attempt
 * makes a creature or object by the generator's kind. The slot number stays in the global
 * generNum, which most creature spawners receive, so that a creature can be traced back to its
 * generator. An attempt normally sets the next countdown whether or not anything was made; where
 * it does not, the generator tries again on the next step. Apart from the boulder, bottle and log
 * kinds, a generator whose spawn point leaves the outer action rectangle is switched off and its
 * marker put back.
 */
#include "game/enemies/generators.h"

#include "engine/app/random.h"
#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/new_item.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_steps.h"
#include "game/enemies/guard_doors.h"
#include "game/enemies/mutants.h"
#include "game/enemies/pests/bottles.h"
#include "game/enemies/pests/pest_spawners.h"
#include "game/herofile/hero_file.h"
#include "game/levels/lift_roles.h"
#include "game/objects/boulders.h"
#include "game/objects/item_roles.h"
#include "game/objects/trap_roles.h"

namespace {
namespace gt = generator_type;
constexpr int8_t kMarkerLayer = 8;
constexpr int16_t kElixirRest = 150;  // steps between an elixir generator's looks
constexpr int8_t kElixirKind = 2;
constexpr int16_t kElixirRise = 4;
constexpr int16_t kMutantDrop = 5;  // walkers and sliders start this far below the spawn point
constexpr int16_t kChuteWidth = 32;
constexpr int32_t kFullSpeed = 256;
constexpr int32_t kChuteShortest = 60, kChuteLongest = 120;
constexpr int16_t kLogBehind = 48;   // a log starts this far behind its spawn point
constexpr int16_t kLogClipDepth = 8;  // the log shows this far under its water line
constexpr int32_t kBoulderSpeed = 1536;  // 6 pixels a step, 24.8

int8_t Skill() {
    const int8_t skill = heroFILE.SkillLevel();
    return skill < 0 ? 0 : skill > 3 ? 3 : skill;
}

int16_t MinToMax(const Generator& g) { return int16_t(RandomRange(g.delay2, g.delay3)); }

// A maximum of 0 lets nothing through here, whereas in BelowLimitOrNone it lifts the limit.
bool BelowLimit(const Generator& g) { return g.live < g.maximum; }
bool BelowLimitOrNone(const Generator& g) { return g.maximum == 0 || g.live < g.maximum; }

// A new elixir waits till no item lies in the generator's area, and only
// while the black knight fights.
void AttemptElixir(Generator& g) {
    // Set before the tests, so a refusal for whatever reason also waits the full 150 steps.
    g.timer = kElixirRest;
    if (!BKNIGHT.base.on || !boss::StateT(BKNIGHT) || storyMODE) return;  // on his feet
    for (itemNum = int8_t(ITEM.Size() - 1); itemNum >= 0; itemNum--) {
        const ItemVT& item = ITEM[uint32_t(itemNum)];
        if (item.base.on && RectsOverlap(item.base.rect, g.bounds)) return;
    }
    // On failure the routine must leave at once, because itemNum below is taken to name the item
    // just made.
    if (!NewItem(gt::kElixir, g.spawnH, int16_t(g.spawnV - kElixirRise), 0)) return;
    ItemVT& elixir = ITEM[uint32_t(itemNum)];
    item::Kind(elixir) = kElixirKind;
    // Colour and glow both start at 0, from which the elixir fades in.
    elixir.color.SetBright(0);
    elixir.level = 0;  // glow
    item::Option(elixir) = 1;  // fading in, floating meanwhile
}

void AttemptGuardDoor(Generator& g) {
    // guardNum is read only after NewGuardDoor reports success, when it names the new door's slot.
    if (BelowLimit(g) && NewGuardDoor(g.spawnH, g.spawnV, generNum))
        GDOOR[uint32_t(guardNum)].lookup = static_cast<uint16_t*>(g.data);  // doorTable
    g.timer = int16_t(RandomRange(15, 45));
}

// A boulder rolls in from the level's side toward the generator's direction.
void AttemptBoulder(Generator& g) {
    SpriteVT* boulder = NewBoulder(g.spawnH, g.spawnV);
    if (boulder) {
        const Rect& r = boulder->base.rect;
        const Rect& level = mainLEVEL.levelRect;
        // A boulder wholly outside is moved until its edge touches the level: with the level
        // starting at 0 and the boulder's right at -20, it moves 20 pixels.
        if (r.right < level.left)
            OffsetSprite_VT(*boulder, int16_t(level.left - r.right), 0);
        else if (r.left > level.right)
            OffsetSprite_VT(*boulder, int16_t(level.right - r.left), 0);
        // Taken after the move, as the rectangle is read by reference. Positions carry 8 fraction
        // bits, so a centre at 100 is stored as 25600.
        boulder->posH = int32_t(CentreH(r)) * 256;
        boulder->posV = int32_t(CentreV(r)) * 256;
        trap::FallAccel(*boulder) = 200.0f;
        trap::BounceFactor(*boulder) = 0.65f;
        boulder->facing = g.param;
        // The direction gives the sign: 1 rolls right at 1536, -1 left at -1536.
        boulder->speedH = g.param * kBoulderSpeed;
    }
    // Also reached when no boulder could be made, so a failed try waits as long as a successful
    // one.
    g.timer = MinToMax(g);
}

void AttemptMutant(Generator& g) {
    if (BelowLimit(g)) NewMutant(g.spawnH, int16_t(g.spawnV + kMutantDrop), generNum, g.kind, uint8_t(g.genByte3));
    g.timer = int16_t(RandomRange(30, 90));
}

// A parachutist drops somewhere across the generator's width. An area
// narrower than a parachute drops at its left, the draw still taken.
void AttemptParachute(Generator& g) {
    bool made = false;
    if (BelowLimit(g)) {
        // An area from 100 to 228 leaves 128 - 32 = 96, so offsets run from 0 to 95 and centres
        // from 116 to 211, which keeps the whole parachute inside.
        const int32_t spread = g.bounds.right - g.bounds.left - kChuteWidth;
        int32_t offset = 0;
        // At exactly 32 pixels wide no random number is drawn, which also avoids dividing by zero.
        // A narrower area does draw one, and skipping it would shift the random numbers that
        // follow.
        if (spread != 0) {
            const uint32_t draw = SubRandom_Trace(__FILE__, __LINE__, __func__, "RandomOf( w - 32 )");
            if (spread > 0) offset = int32_t(draw % uint32_t(spread));
        }
        made = NewMutant(int16_t(g.bounds.left + offset + kChuteWidth / 2), g.spawnV, generNum, gt::kParachuteMutant,
                         0);
    }
    g.timer = ParachuteDelay(g);
    // Only drops that succeeded in an airborne level use up the count.
    if (!made || !levelEXTRA.airborne) return;
    if (levelEXTRA.levelFlag4 > 0) levelEXTRA.levelFlag4--;  // parachuteRate: the drops left
    // The generator stops once the count is at 0, so a count of 1 allows one more drop. A negative
    // count is never lowered and sets no end.
    if (levelEXTRA.levelFlag4 == 0) g.active = 0;
}

void AttemptBottle(Generator& g) {
    // Leaves the countdown at 0, so the odds are tried again on the next step; a delay1 of 30
    // gives about one bottle in 30 tries, and 0 makes one at every try.
    if (g.delay1 != 0 && RandomOf(g.delay1) != 0) return;  // delay: the odds
    NewBottle(g.spawnH, g.spawnV, generNum);
    g.timer = MinToMax(g);
}

// A floating log enters 48 pixels behind the spawn point, pulled to the
// level's edge it comes from when that point lies outside the level.
void AttemptLog(Generator& g) {
    static constexpr int16_t kLogRest[2][2] = {{45, 60}, {37, 67}};
    // The search leaves the free slot in liftNum. With the pool full no log is made, but the
    // countdown below is still set.
    if (FindFreeSlot(LIFT, liftNum)) {
        SpriteVT& log = LIFT[uint32_t(liftNum)];
        log.Reset();
        StartAction(log, action::logfloat);
        log.facing = g.param;
        // Behind means against the direction of travel: from a spawn point at 0, a log moving
        // right is centred at -48 and one moving left at 48.
        CentreOnFrame(log, int16_t(g.spawnH - g.param * kLogBehind), g.spawnV);
        log.Activate();
        Rect& r = log.base.rect;
        const Rect& level = mainLEVEL.levelRect;
        // A log clear of the level is pulled in until it overlaps by one pixel: with the level's
        // left at 0 and a log 64 wide, it lies from -63 to 1.
        if (!RectsOverlap(r, level)) {
            const int16_t w = int16_t(r.right - r.left), h = int16_t(r.bottom - r.top);
            if (g.param == 1) {
                r.right = int16_t(level.left + 1);
                r.left = int16_t(r.right - w);
            } else {
                r.left = int16_t(level.right - 1);
                if (g.param == -1)
                    r.right = int16_t(r.left + w);
                else
                    r.left = int16_t(CentreH(r) - w / 2), r.right = int16_t(r.left + w);
            }
            r.top = int16_t(CentreV(r) - h / 2);
            r.bottom = int16_t(r.top + h);
        }
        log.speedH = g.param * 2;
        log.speedV = 1;
        lift::WaterLine(log) = g.spawnV;
        lift::Solid(log) = 1;  // it carries what stands on it
        log.base.flipH = g.param == -1 ? 1 : 0;
        log.clipRect = level;
        // The clip rectangle is a copy, so lowering its bottom edge here leaves the level's own
        // rectangle as it was.
        log.clipRect.bottom = int16_t(g.spawnV + kLogClipDepth);
    }
    const int8_t skill = Skill();
    if (skill == 0)
        g.timer = 45;
    else if (skill == 3)
        g.timer = int16_t(RandomRange(30, 75));
    else
        g.timer = int16_t(RandomRange(kLogRest[skill - 1][0], kLogRest[skill - 1][1]));
}

void Attempt(Generator& g) {
    switch (g.kind) {
        case gt::kElixir: return AttemptElixir(g);
        case gt::kGuardDoor: return AttemptGuardDoor(g);
        case gt::kBoulder: return AttemptBoulder(g);
        case gt::kWalkingMutant:
        case gt::kSlidingMutant: return AttemptMutant(g);
        case gt::kSnake:
            // The countdown is set even when the limit forbids a snake, so a full generator looks
            // again after a normal wait rather than at every step.
            if (BelowLimitOrNone(g)) NewSnake(g.spawnH, g.spawnV, generNum, 0);
            g.timer = MinToMax(g);
            return;
        case gt::kRat:
            if (BelowLimitOrNone(g)) NewRat(g.spawnH, g.spawnV, generNum, 0, 2);
            g.timer = MinToMax(g);
            return;
        case gt::kParachuteMutant: return AttemptParachute(g);
        case gt::kBottle: return AttemptBottle(g);
        case gt::kGrub:
            if (BelowLimitOrNone(g)) NewGrub(g.spawnH, g.spawnV, generNum, 0);
            g.timer = MinToMax(g);
            return;
        case gt::kFloatingLog: return AttemptLog(g);
        default:
            // Item generators need no case of their own: within this range the generator's kind is
            // passed on as the item's kind.
            if (g.kind >= gt::kFirstItem && g.kind <= gt::kLastItem) {
                NewItem(int8_t(g.kind), g.spawnH, g.spawnV, 0);
                g.timer = MinToMax(g);
            }
            return;  // moths and unknown types wait with their countdown at 0
    }
}

bool NeverLeavesRange(int16_t type) { return type == gt::kBoulder || type == gt::kBottle || type == gt::kFloatingLog; }

// Out of range: the generator goes off, its marker returns to its cell, its
// moths go and its other creatures play on, no longer counted.
void SwitchOffOutOfRange(Generator& g) {
    const Rect& range = mainLEVEL.outerActionRect;
    // The left and top edges belong to the range, the right and bottom edges do not.
    if (g.spawnH >= range.left && g.spawnH < range.right && g.spawnV >= range.top && g.spawnV < range.bottom) return;
    g.active = 0;
    // The cell number is checked first, so a generator without a valid origin cell writes nothing
    // into the level.
    if (g.genLong3 >= 0 && g.genLong3 < mainLEVEL.NumPieces())  // originCell
        mainLEVEL.SetPiece(kMarkerLayer, g.genLong3, uint16_t(g.genLong4));
    if (g.kind == gt::kMoth)
        for (flyNum = int8_t(FLY.Size() - 1); flyNum >= 0; flyNum--) {
            SpriteVT& moth = FLY[uint32_t(flyNum)];
            // Switched off directly rather than through EnemyOff, so the generator's live count
            // and countdown are not touched.
            if (moth.base.on && moth.generator == generNum) moth.base.on = 0;
        }
    // Every sprite in the list is searched, whatever its family. Without the cut, a creature
    // leaving play later would lower the count of whichever generator then held this slot.
    for (curSPRITE = firstSPRITE; curSPRITE; curSPRITE = curSPRITE->nextSprite)
        if (curSPRITE->base.on && curSPRITE->generator == generNum) curSPRITE->generator = -1;
}
}  // namespace

int16_t ParachuteDelay(const Generator& g) {
    const int32_t speed = g.genLong2;
    // The waits shrink as the speed nears 256: at 0 they run from 60 to 120 steps, at 128 from 30
    // to 60, and at 256 nothing is left.
    return int16_t(
        RandomRange(kChuteShortest * (kFullSpeed - speed) / kFullSpeed, kChuteLongest * (kFullSpeed - speed) / kFullSpeed));
}

void CheckGenerators() {
    TraceCall("CheckGenerators");
    for (generNum = int8_t(GENER.Size() - 1); generNum >= 0; generNum--) {
        Generator& g = GENER[uint32_t(generNum)];
        if (!g.active) continue;
        // A countdown of 3 takes three steps to reach 0, and the attempt follows on the fourth.
        if (g.timer != 0)
            g.timer--;
        else
            Attempt(g);
        // Asked again because a parachute generator may have switched itself off during its
        // attempt. The range is checked during the countdown too, not only after an attempt.
        if (g.active && !NeverLeavesRange(g.kind)) SwitchOffOutOfRange(g);
    }
}
