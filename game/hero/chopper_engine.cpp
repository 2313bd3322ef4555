/*
 * Runs the worn chopper's engine one step at a time. Gas burns on a timer; when it is gone or the
 * pack is broken, sputters in the air take its place, each restarting the failure countdown and
 * starting a dip. The last dip switches the engine off, and the countdown then ends in a crash on
 * the ground, a deadly fall or a lean forward. The stages share CHOP and H.chopperDelay, so their
 * order within the step matters.
 */
#include "game/hero/chopper_engine.h"

#include "engine/math/geometry.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/action_entry.h"
#include "game/hero/chopper.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/objects/machinery_motion.h"
#include "game/screens/status_bar.h"

namespace {
Hero& H = HERO;

constexpr int8_t kFullPowerBurn = 25, kIdleBurn = 90, kSputterPause = 75, kLastSputterPause = 8;
constexpr int8_t kFailureCountdown = 50, kWorriedHead = 3, kDip = 3;
constexpr int8_t kHeadUp = 26, kHeadDown = 24, kHeadBack = 2, kGiveOut = 20;
constexpr int16_t kCrashBounce = -16;

bool Landed() { return H.base.action == act::chopland; }
bool OutOfGas() { return !heroFILE.heroInfo.gas || CHOP.broken; }

void PropellerStill() { H.parts[2].step = 0; }

// The engine's note follows the steering; the propeller turns.
void RunEngine() {
    if (!CHOP.chop3) return;  // engineOn
    if (!CHOP.broken && !Landed()) {
        const bool steering = hero::InputH(H) || H.base.action == act::chopturn;
        ALSound* wanted = &chopperSND[steering ? 1 : 0];
        // Comparing first keeps the loop from restarting at each step; only a change of note
        // starts it anew.
        if (loopSND[1] != wanted) LoopChopperEngine(wanted);
    }
    SpritePart& propeller = H.parts[2];
    propeller.step = int8_t((propeller.step + 1) & 3);
}

void Sputter() {
    LoopChopperEngine(&chopperSND[0]);
    CHOP.chop1 = 0;  // fullPower
    H.chopperDelay = kFailureCountdown;
    hero::HeadPose(H) = kWorriedHead;
    hero::InputH(H) = hero::InputV(H) = 0;
    CHOP.chop8 = kDip;        // stall
    CHOP.chop9--;             // sputters
    CHOP.chop6 = CHOP.chop9 == 0 ? kLastSputterPause : kSputterPause;
}

// A unit of gas burns when its time has come; without gas the engine
// sputters while sputters are left.
void BurnGas() {
    int8_t& gasTimer = CHOP.chop6;
    // Going to full power cuts a long idle wait at once: 80 left becomes 25. An untouched wait of
    // 90 burns its unit on the 91st step, since the burn comes on the step after the timer reaches
    // 0.
    if (heroFILE.heroInfo.gas && CHOP.chop1 && gasTimer > kFullPowerBurn) gasTimer = kFullPowerBurn;
    if (gasTimer != 0 && !CHOP.broken) {
        gasTimer--;
        return;
    }
    if (heroFILE.heroInfo.gas && !CHOP.broken) {
        heroFILE.heroInfo.gas--;
        DisplayGas();
        if (!heroFILE.heroInfo.gas) ChopperNoGas();
    } else if (Landed() && CHOP.chop3) {
        StopLoopChannel(heroLoopCHAN);
        CHOP.chop3 = 0;
        PropellerStill();
    }
    // Read after ChopperNoGas, so the step that burns the last unit in the air already takes the
    // first of the three sputters; Sputter then overwrites the timer set below.
    const bool sputtersLeft = CHOP.chop9 > 0 && !Landed();
    if (!CHOP.broken && (heroFILE.heroInfo.gas || sputtersLeft)) gasTimer = CHOP.chop1 ? kFullPowerBurn : kIdleBurn;
    if (OutOfGas() && sputtersLeft) Sputter();
}

// The engine has stopped and the countdown ran out: he leans forward.
void LeanForward() {
    TakeAction(H, act::choplean, 0);
    H.animDir = 1;
    PartTakes(H, 0, act::armlean, 0);
    PartTakes(H, 1, act::armlean, 0);
    PlacePropeller(H, int16_t(-2 * H.facing), 7);
    CHOP.chop4 = 1;  // failing
}

void CountDownFailure() {
    if (H.chopperDelay == 0 || H.base.action == act::chopfall) return;
    H.chopperDelay--;
    switch (H.chopperDelay) {
        case kHeadUp: hero::HeadPose(H) = 1; break;
        case kHeadDown: hero::HeadPose(H) = 4; break;
        case kHeadBack: hero::HeadPose(H) = 1; break;
        default: break;
    }
    // Thirty steps after the countdown was set to 50. In the air an engine that merely ran dry
    // passes this point, because Dip has cleared chop4, and leans at 0 instead.
    if (H.chopperDelay == kGiveOut && (CHOP.chop4 || Landed())) {
        if (Landed()) {
            CrashChopper(CentreH(H.base.rect), CentreV(H.base.rect));
            H.speedV = kCrashBounce;
        } else {
            HeroFall_Chopper();
            hero::Alive(H) = 0;
        }
    }
    if (H.chopperDelay == 0 && !CHOP.chop4 && !CHOP.chop3 && !Landed()) LeanForward();
}

// A sputter dips the pack 3 down, then 3 up, then catches again or stops.
void Dip() {
    if (!OutOfGas()) return;
    int8_t& driftV = CHOP.chop7;
    int8_t& stall = CHOP.chop8;
    if (driftV < stall) driftV++;
    else if (driftV > stall) driftV--;
    // From rest, driftV reaches 3 on the third step, stall turns to -3, and driftV arrives there
    // on the ninth, when the engine catches or stops; later steps bring it back to 0.
    if (driftV != stall) return;
    if (stall > 0) {
        stall = int8_t(-stall);
    } else if (stall < 0) {
        stall = 0;
        if (CHOP.chop9 == 0) {
            StopLoopChannel(heroLoopCHAN);
            loopSND[1] = nullptr;
            CHOP.chop3 = 0;
            PropellerStill();
            if (!CHOP.broken) CHOP.chop4 = 0;
        } else {
            LoopChopperEngine(&chopperSND[1]);
            CHOP.chop1 = 1;
        }
    }
}
}  // namespace

// A sputter begun in BurnGas is counted and dipped in the same step, so from rest chopperDelay
// leaves it at 49 and driftV at 1.
void AnimateChopperEngine() {
    if (!H.chopperWorn) return;
    RunEngine();
    BurnGas();
    CountDownFailure();
    Dip();
}
