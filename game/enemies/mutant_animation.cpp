// The mutants' animation step: frames cycled, and the small state machines
// the movement leaves to it: waving and hopping, the rope climb's moves, the
// throw and the rock's release, the parachute's opening and sway, the end of
// a death.
#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "engine/math/math_utils.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/mutant_steps.h"
#include "game/enemies/mutants.h"
#include "game/enemies/stoning.h"
#include "game/objects/bombs.h"
#include "game/objects/effect_roles.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/splash.h"

using namespace mutant;

namespace {
constexpr int16_t kHop = 4;
constexpr int16_t kAlignPoint = 6;
constexpr int16_t kRockSpeed = 6;  // flightSpeed

// One count makes AnimateMutant sit out its next call, so the current frame stays one call longer.
void Hold(SpriteVT& m) { m.base.actionCount = 1; }

void Burning(SpriteVT& m) {
    // FireFinish leaves the counter at 0, so the table is renewed on nine calls, at counts 0 to 8;
    // from 9 on it is left alone.
    if (!enemy::Burnt(m) || enemy::Counter(m) > 8) return;
    enemy::Counter(m)++;
    m.lookup = fireTABLE;
}

void StartHop(SpriteVT& m) {
    Start(m, action::mutjump, 0);
    enemy::Counter(m) = 2;
    OffsetSprite_VT(m, 0, -kHop);
}

// Here the kind serves as the number of hops left. At 2 he waves, hops, waves, hops and waves
// again, then walks off; at 0 or below he walks off once the counter has run out.
void Waving(SpriteVT& m) {
    if (enemy::Counter(m) > 0) {
        enemy::Counter(m)--;
        m.base.step = int8_t(m.base.step ? 0 : 1);
        RefitStanding(m);
        if (enemy::Counter(m) == 0 && enemy::Kind(m) != 2 && enemy::Kind(m) != -1) Hold(m);
    } else if (enemy::Kind(m) > 0) {
        StartHop(m);
        m.animDir = 1;  // stepDir: up
        enemy::Kind(m)--;
    } else {
        Start(m, action::mutwalk, int8_t(RandomOf(8)));
        m.facing = RandomOf(2) & 1 ? -1 : 1;
        WalkOn(m);
    }
}

// StartHop's lift and the three calls that follow move him by -4, -4, +4 and +4, so he lands at
// the height he left. A change to one offset needs a matching change in another, or he drifts with
// each hop.
void Hopping(SpriteVT& m) {
    // A jump that arrives with the counter at 0 has not had its first lift yet. StartHop sets the
    // counter to 2, so this happens once per jump.
    if (enemy::Counter(m) == 0) StartHop(m);
    if (m.animDir == 1) {
        m.base.step = 1;
        m.animDir = -1;
        RefitStanding(m);
        OffsetSprite_VT(m, 0, -kHop);
    } else if (m.base.step != 0) {
        m.base.step = 0;
        RefitStanding(m);
        OffsetSprite_VT(m, 0, kHop);
    } else {
        Start(m, action::mutwave, 1);
        m.animDir = 1;
        enemy::Counter(m) = 1;
        OffsetSprite_VT(m, 0, kHop);
    }
}

// Steps 1 to 4 lower him by 2, 8, 8 and 8, 26 in all, the last also shifting him 3 against his
// facing. From then on the frame stays and only speedV is set.
void Climbing(SpriteVT& m) {
    if (m.base.step >= 4) {
        m.speedV = 10;
        return;
    }
    m.base.step++;
    RefitCentred(m);
    switch (m.base.step) {
        case 1: OffsetSprite_VT(m, 0, 2); break;
        case 2:
        case 3: OffsetSprite_VT(m, 0, 8); break;
        default: OffsetSprite_VT(m, int16_t(m.facing * -3), 8); break;
    }
    Hold(m);
}

// The rock flies from the mutant's hand along the angle it was thrown at.
void ReleaseRock(SpriteVT& m, int16_t angle) {
    // The reservation runs both ways: his attached names the rock and the rock's names him. Both
    // must still hold, and the rock must be off, or nothing is thrown.
    SpriteVT* rock = m.attached;  // master: the reserved rock
    if (!rock || rock->base.on || rock->attached != &m) return;  // taken by another meanwhile
    const Point c = RectCentre(m.base.rect);
    // Throwing has already moved on to the release frame, so the step read here is 2 or 3. Facing
    // 1 from a centre of 100, the rock starts at 112 or 116.
    const int16_t ahead = m.base.step == 2 ? 12 : 16;
    rock->Reset();
    StartAction(*rock, action::rock, 0);
    CentreWithParts(*rock, int16_t(c.h + m.facing * ahead), int16_t(c.v - 8));
    effect::Angle(*rock) = angle;
    effect::Radius(*rock) = kRockSpeed;
    const Point r = RectCentre(rock->base.rect);
    // The position is kept in 256ths, so a centre of 100 is stored as 25600. It is read back from
    // the rock after placing, so it agrees with the rectangle.
    rock->posH = int32_t(r.h) * 256;
    rock->posV = int32_t(r.v) * 256;
    rock->SpriteBaseVT::Activate();
    effect::FallAccel(*rock) = -175.0f;  // its lift, which gravity wears down
    effect::Timer2(*rock) = 1;  // one step before it flies
    rock->attached = &m;
    // Dropping his side of the link keeps him from releasing the same rock again.
    m.attached = nullptr;
}

// The throw runs from step 0 through 1 to a release frame, 2 or 3. The next call sets animDir to
// -1 and goes back to step 0, and the one after that sends him walking.
void Throwing(SpriteVT& m) {
    if (m.animDir == -1) {
        Start(m, action::mutwalk, 0);
        m.speedH = m.facing * 2;
        return;
    }
    if (m.base.step >= 2) {
        m.animDir = -1;
        AlignNextAction(&m, action::mutthrow, 0, kAlignPoint, -1);
        return Hold(m);
    }
    const Point from = RectCentre(m.base.rect), to = RectCentre(HERO.base.rect);
    const int16_t angle = AngleFromCoords_Slow(from.h, from.v, to.h, to.v);
    // Angles from 225 to 315 go on to step 2, the others to step 3: 270 gives 2, 90 gives 3.
    if (m.base.step == 1 && (angle < 225 || angle > 315))
        AlignNextAction(&m, action::mutthrow, 3, kAlignPoint, -1);
    else
        AlignNextStep(&m, kAlignPoint, -1);
    if (m.base.step == 2 || m.base.step == 3) ReleaseRock(m, angle);
    Hold(m);
}

void ChuteOpening(SpriteVT& m) {
    if (m.base.step == 0) PlayLevelSound_RU3(&chuteOpenSND, NextChanRU3(), &m.base.rect, 255, 60);
    if (m.base.step < 2) {
        m.base.step++;
        RefitStanding(m);
        return;
    }
    Start(m, action::mutchutefloat, 0);
    m.speedV = 2;
    // ChuteSway acts only on a direction of 1 or -1, so the sway needs this start value.
    m.animDir = 1;
}

// The step swings between 0 and 4 and back. The extra counts, 1 just before each end and 2 at the
// end itself, slow the sway where it turns.
void ChuteSway(SpriteVT& m) {
    if (m.animDir == 1 && m.base.step <= 3) {
        m.base.step++;
        if (m.base.step == 3) m.base.actionCount = 1;
        if (m.base.step == 4) m.animDir = -1, m.base.actionCount = 2;
    } else if (m.animDir == -1 && m.base.step > 0) {
        m.base.step--;
        if (m.base.step == 1) m.base.actionCount = 1;
        if (m.base.step == 0) m.animDir = 1, m.base.actionCount = 2;
    }
    RefitStanding(m);
}

void AnimateMutant(SpriteVT& m) {
    // This stands before the count test so that the fire keeps moving while the frame is held.
    if (m.lookup && m.lookup == fireTABLE) AnimateSprite_Fire(&m);
    if (m.base.actionCount > 0) {
        m.base.actionCount--;
        return;
    }
    switch (m.base.action) {
        case action::mutwalk:
            m.base.step = int8_t(m.base.step < 7 ? m.base.step + 1 : 0);
            RefitStanding(m);
            break;
        case action::mutwave: Waving(m); break;
        case action::mutjump: Hopping(m); break;
        case action::mutdie:
            // Step 6 is the last frame of the death; the return matters because the mutant is gone
            // after EnemyKill.
            if (m.base.step == 6) return EnemyKill(&m);
            Burning(m);
            m.base.step++;
            RefitStanding(m);
            if (m.base.step >= 2) Hold(m);
            break;
        case action::mutclimb: Climbing(m); break;
        case action::mutfall:
            if (enemy::WaitMode(m) != kHovering) Burning(m);
            break;
        case action::mutthrow: Throwing(m); break;
        case action::mutchute: ChuteOpening(m); break;
        case action::mutchutefloat: ChuteSway(m); break;
        case action::mutchuterip:
            // The frames run from 0 to 5 once, then alternate between 4 and 5.
            m.base.step = int8_t(m.base.step < 5 ? m.base.step + 1 : 4);
            RefitStanding(m);
            break;
        case action::splash: AnimateSprite_Splash(&m); break;
        case action::bombexpl: AnimateBombExploding(&m); break;
        default: break;
    }
}
}  // namespace

void AnimateMutants() {
    for (mutantNum = int8_t(MUTANT.Size() - 1); mutantNum >= 0; mutantNum--) {
        SpriteVT& m = MUTANT[uint32_t(mutantNum)];
        // Stoned mutants are passed over, so they stay frozen in the frame they had.
        if (m.base.on && !IsStoned(m)) AnimateMutant(m);
    }
}
