// The hero's steps with the chopper pack: stepping back into the pack on its
// hook and strapping it on (and, backward, hanging it back), standing with
// it and lifting off, turning in flight, flying a broken pack that smokes,
// falling with it, and leaning forward to drop a bomb or when the engine
// stopped.
#include "game/hero/chopper_steps.h"

#include "engine/levels/piece_updates.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/chopper.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/bomb_laying.h"
#include "game/objects/fire_smoke.h"
#include "platform/toolkit/rects.h"

namespace {
Hero& H = HERO;

constexpr int8_t kLastStrapFrame = 11, kLastGetFrame = 3, kPeakLean = 2, kBombRelease = 2;
constexpr int8_t kStartingGas = 70, kFailureCountdown = 50, kWorriedHead = 3, kSmokeEvery = 4;
constexpr int16_t kFastestFall = 48, kFallGain = 4, kLandedDrag = 2;

// How a hook's cells are rewritten when the pack leaves it or comes back:
// the hook's piece when the action started, the layer, and the pieces for
// the cell above, the hook's cell and the cell below (a layer-4 hook leaves
// the cell below alone).
struct HookChange {
    uint16_t hook;
    int8_t layer;
    uint16_t above, cell, below;
};
// The two tables mirror each other row by row: `cell` in one is `hook` in the other (2965 becomes
// 2964 here, 2964 becomes 2965 in kPackHung). Keep the pairs in step, or a pack taken down can't
// be hung back.
constexpr HookChange kPackTaken[] = {{2965, 4, 0, 2964, 0},
                                     {2960, 4, 0, 2961, 0},
                                     {5518, 3, 5261, 5517, 5773},
                                     {5523, 3, 5268, 5524, 5773}};
constexpr HookChange kPackHung[] = {{2964, 4, 2709, 2965, 0},
                                    {2961, 4, 2704, 2960, 0},
                                    {5517, 3, 5262, 5518, rule_piece::kChopperStandLeft},
                                    {5524, 3, 5267, 5523, rule_piece::kChopperStandRight}};

// The row is picked by TargetPiece, not by what the cell holds now, and a piece in no row leaves
// the level alone. With 2965 and kPackTaken, the hook's cell becomes 2964 and the cell above 0.
void Rewrite(const HookChange (&table)[4]) {
    for (const HookChange& c : table) {
        if (c.hook != uint16_t(hero::TargetPiece(H))) continue;
        const int32_t cell = hero::Target(H);
        if (c.layer == 4) {
            SetUpdatePiece(4, cell, 0, c.cell);
            SetUpdatePiece(4, cell, -1, c.above);
        } else {
            SetUpdatePiece(3, cell, -1, c.above);
            SetUpdatePiece(3, cell, 0, c.cell);
            SetUpdatePiece(3, cell, 1, c.below);
        }
        return;
    }
}

void Move(int16_t dh) { OffsetSprite(H, dh, 0); }
void Fit() { FitToFrame(H, 0, FitV::bottom); }
void Buckle(int n) { PlayLevelSound_RU3(&buckleSND[n], heroCHAN, &H.base.rect, 255, 60); }

void StepTo(int8_t step) {
    H.base.step = step;
    Fit();
}

// A strap frame: fitted, held one step.
void StrapTo(int8_t step) {
    StepTo(step);
    H.base.actionCount = 1;  // stepDelay
}

void ArmStep(int p, int8_t delta) {
    SpritePart& arm = H.parts[p];
    arm.step = int8_t(arm.step + delta);
    arm.on = 1;
    AlignPart(&arm, 0, &H.base, 0);
}

void PropellerBy(int16_t dh) { OffsetRect(&H.parts[2].rect, dh, 0); }

// A broken pack counts as empty even with gas left in the hero file.
bool OutOfGas() { return !heroFILE.heroInfo.gas || CHOP.broken; }

// A broken pack smokes from its propeller whenever its clock has run out;
// the clock restarts only in flight.
void Smoke(bool restart) {
    if (!CHOP.broken) return;
    if (hero::ActionTimer(H) != 0) {
        hero::ActionTimer(H)--;
        return;
    }
    DoFireSmoke(&H.parts[2].rect, 1);
    // A restart at 4 gives four quiet steps (3, 2, 1, 0), so a puff comes every fifth step.
    // Without it a clock that has run out stays at 0, and a falling pack puffs on every step.
    if (restart) hero::ActionTimer(H) = kSmokeEvery;
}

void BackIntoFlight() {
    EnterAction(H, act::chopfly, 0, 0, FitV::bottom);
    AlignChopperParts_Fly(&H);
}

// Forward he goes through frames 0 to 3 and then on to StrapOn; backward only frames 3 and 2 show
// before he stands. The moves differ too: 2 - 1 = 1 pixel along his facing going in, 1 + 3 = 4
// against it coming out.
void StepIntoPack() {
    const int8_t f = H.facing;
    const int8_t step = H.base.step;
    if (H.animDir == 1) {
        if (step < kLastGetFrame) {
            StepTo(int8_t(step + 1));
            if (H.base.step == 1) Move(int16_t(2 * f));
        } else {
            EnterAction(H, act::chopstrap, 0, 0, FitV::bottom);
            Move(int16_t(-f));
            H.base.actionCount = 1;
        }
    } else if (step == kLastGetFrame) {
        StepTo(2);
        Move(int16_t(-f));
    } else {
        HeroStand();
        Move(int16_t(-3 * f));
    }
}

// The pack is on: he stands with it, the engine running when there is gas.
void PackOn() {
    EnterAction(H, act::chopland, 0, 0, FitV::bottom);
    Move(int16_t(2 * H.facing));
    PartTakes(H, 0, act::armlever, 0);
    PartTakes(H, 1, act::armlever, 0);
    PlacePropeller(H, int16_t(-5 * H.facing), 6);
    H.parts[2].step = 0;
    H.chopperWorn = 1;
    // The reset comes before the engine fields are set, so it can't undo them. Without gas the
    // engine stays off and the failure countdown starts at once from 50.
    CHOP.Reset();
    if (heroFILE.heroInfo.gas) {
        CHOP.chop3 = 1;             // engineOn
        CHOP.chop6 = kStartingGas;  // gasTimer
        LoopChopperEngine(&chopperSND[0]);
        H.chopperDelay = 0;
        hero::HeadPose(H) = 1;
    } else {
        CHOP.chop3 = 0;
        H.chopperDelay = kFailureCountdown;
        hero::HeadPose(H) = kWorriedHead;
    }
}

// Backward cases are keyed by the frame arrived at, so they sit one lower than the forward ones
// they undo: the 4 pixels moved on reaching frame 1 are given back on reaching 0. The moves sum to
// -5 going on and +5 coming off, times his facing; change one list without the other and he drifts
// from the hook.
void StrapOn() {
    const int8_t f = H.facing;
    const int8_t step = H.base.step;
    if (H.animDir == 1) {
        if (step == kLastStrapFrame) {
            PackOn();
            return;
        }
        StrapTo(int8_t(step + 1));
        switch (H.base.step) {
            case 1: Buckle(0), Move(int16_t(-4 * f)); break;
            // From this frame on the hook is rewritten in the level; ChopperTumble relies on that
            // and empties it itself only at frames 0 and 1.
            case 2: Move(f), Rewrite(kPackTaken); break;
            case 4: Buckle(0); break;
            case 8: Buckle(1); break;
            case kLastStrapFrame: Move(int16_t(-2 * f)); break;
            default: break;
        }
        return;
    }
    if (step == 0) {
        EnterAction(H, act::chopget, kLastGetFrame, 0, FitV::bottom);
        return;
    }
    StrapTo(int8_t(step - 1));
    switch (H.base.step) {
        case 0: Move(int16_t(4 * f)), Buckle(0); break;
        case 1: Move(int16_t(-f)), Rewrite(kPackHung); break;
        case 3: Buckle(0); break;
        case 7: Buckle(1); break;
        case 10: Move(int16_t(2 * f)); break;
        default: break;
    }
}

// With no floor under him the wait is zeroed, so he lifts off in this same step; otherwise full
// power, once set, first counts ActionTimer down to 0.
void StandWithPack() {
    if (!HeroCheckFloors(1, 6, 0, 0)) {
        CHOP.chop1 = 1;  // fullPower
        hero::ActionTimer(H) = 0;
    }
    if (CHOP.chop1 == 1) {
        if (hero::ActionTimer(H) != 0) {
            hero::ActionTimer(H)--;
        } else {
            H.lift = nullptr;
            EnterAction(H, act::chopfly, 0, BackEdge(H), FitV::bottom);
            OffsetSprite(H, 0, 2);
            AlignChopperParts_Fly(&H);
            CHOP.chop2 = 1;  // aloft
        }
    }
    // Sliding speed loses 2 a step and stops at 0 without changing sign: 5, 3, 1, 0.
    if (H.speedH > 0) H.speedH = H.speedH > kLandedDrag ? H.speedH - kLandedDrag : 0;
    if (H.speedH < 0) H.speedH = H.speedH < -kLandedDrag ? H.speedH + kLandedDrag : 0;
}

// Takes three steps: frame 1 with the pack marked not aloft, then frame 0 with picture and facing
// reversed and the pack aloft again, then flight. The facing flips before PlacePropeller, whose
// offset needs the new sign.
void TurnInFlight() {
    if (H.animDir == 1) {
        StepTo(1);
        H.animDir = -1;
        PlacePropeller(H, 0, 6);
        CHOP.chop2 = 0;
    } else if (H.base.step == 1) {
        StepTo(0);
        H.base.flipH = H.base.flipH ? 0 : 1;
        H.facing = int8_t(-H.facing);
        PlacePropeller(H, int16_t(-H.facing), 7);
        CHOP.chop2 = 1;
    } else {
        BackIntoFlight();
        // A worried head (3) is kept; lower poses go back to 1.
        if (hero::HeadPose(H) < kWorriedHead) hero::HeadPose(H) = 1;
    }
}

void FallWithPack() {
    if (H.base.rect.top > mainLEVEL.viewRect.bottom) {
        // base.on is the latch: cleared after HeroDeath, it keeps the death from running again on
        // later steps below the view.
        if (H.base.on) {
            HeroDeath();
            H.base.on = 0;
            H.speedV = 0;
        }
        return;
    }
    H.speedV = H.speedV + kFallGain > kFastestFall ? kFastestFall : H.speedV + kFallGain;
    Smoke(false);
}

void Lean() {
    const int8_t f = H.facing;
    const int8_t step = H.base.step;
    SpritePart& arm = H.parts[0];
    if (H.animDir == 1) {
        if (step >= kPeakLean) return;
        StepTo(int8_t(step + 1));
        Move(f);
        ArmStep(0, 1);
        ArmStep(1, 1);
        // The propeller's offset against his facing grows with the lean: 2 at frame 0, 2 + 1 = 3
        // at frame 1, 2 + 2 = 4 at the peak, the same going down and coming back.
        PlacePropeller(H, int16_t(-2 * f), 7);
        if (H.base.step == 1) PropellerBy(int16_t(-f));
        if (H.base.step == kPeakLean) {
            PropellerBy(int16_t(-2 * f));
            H.animDir = -1;
            H.base.actionCount = CHOP.chop3 ? 1 : 10;  // engineOn
        }
    } else if (step == 0) {
        BackIntoFlight();
        // Out of gas, the failure countdown is set to 27 here, not to the 50 that PackOn gives.
        if (OutOfGas())
            H.chopperDelay = 27;
        else
            hero::HeadPose(H) = 1;
    } else if (arm.action == act::armbomb && arm.step == kBombRelease) {
        // The body keeps its frame for this step while the bomb leaves. Moving the arm on to 3
        // keeps the branch from running twice; a bomb arm that began at 0 goes 1, 2, 3, then 4 and
        // 5 as the body rises, while a leaning arm retraces its frames.
        arm.step = kBombRelease + 1;
        AlignPart(&arm, 0, &H.base, 0);
        PlaceBomb();
    } else {
        StepTo(int8_t(step - 1));
        Move(int16_t(-f));
        ArmStep(0, arm.action == act::armlean ? -1 : 1);
        ArmStep(1, -1);
        PlacePropeller(H, int16_t(-2 * f), 7);
        if (H.base.step == 1) PropellerBy(int16_t(-f));
    }
}
}  // namespace

void HeroSteps_Chopper() {
    switch (H.base.action) {
        case act::chopget: StepIntoPack(); break;
        case act::chopstrap: StrapOn(); break;
        case act::chopland: StandWithPack(); break;
        case act::chopfly: Smoke(true); break;
        case act::chopturn: TurnInFlight(); break;
        case act::chopfall: FallWithPack(); break;
        case act::choplean: Lean(); break;
        default: break;
    }
}
