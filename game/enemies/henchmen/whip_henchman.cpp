/*
 * Steps the whip henchman through rest, aim and a burst of lashes, moving the whip in his hand
 * along with him. MoveWhipHench waits out actionCount, then Aim turns him to a target, Ready
 * starts the burst or ends it, and Lash walks the swing. StateT tells whether a lash is to strike
 * and TimerG how many are left; Ready sets them to 1 and 2 for the burst after the rest. Lash
 * loops between steps 1 and 5 until TimerG is 0.
 */
#include "game/enemies/henchmen/whip_henchman.h"

#include <cstdlib>

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/enemies/henchmen/henchman_getup.h"

namespace {
constexpr int16_t kReachH = 160, kReachV = 16;
constexpr int16_t kRest = 30, kWindUp = 10, kBetweenLashes = 5;
constexpr int16_t kCrackReach = 64;
constexpr uint16_t kSlavePieces[] = {4297, 4298};

// The whip's frame, aligned in his hand; nothing when he has none.
void SetWhipStep(Henchman& hench, int8_t step) {
    Weapon* whip = hench.weapon;
    if (!whip) return;
    whip->base.step = step;
    AlignSprite(&whip->base, 0, &hench.base, 4);
}

void Move(Henchman& hench, int by) { OffsetSprite(hench, int16_t(by * hench.facing), 0); }

// MoveWhipHench spends one call on each count and acts on the call after, so a wait of 10 holds
// the frame for eleven calls.
void Frame(Henchman& hench, int8_t step, int16_t wait) {
    hench.base.step = step;
    HenchRefit(hench);
    hench.base.actionCount = wait;  // stepTime
}

// The hero near him on his floor, else the slaves; false with neither.
bool TargetX(const Henchman& hench, int16_t* x) {
    if (std::abs(int32_t(HERO.posV) - hench.base.rect.bottom) <= kReachV &&
        std::abs(CentreH(HERO.realRect) - CentreH(hench.realRect)) <= kReachH) {
        *x = CentreH(HERO.realRect);
        return true;
    }
    if (!SLAVES.shown) return false;
    *x = CentreH(SLAVES.area);
    return true;
}

// With no target he stays at step 0 with no wait, and looks again on the next call.
void Aim(Henchman& hench) {
    int16_t x = 0;
    if (!TargetX(hench, &x)) return;
    const bool right = CentreH(hench.realRect) < x;
    hench.facing = int8_t(right ? 1 : -1);
    hench.base.flipH = int16_t(right ? 0 : 1);
    Frame(hench, 1, 1);
    if (hench.weapon) hench.weapon->base.flipH = hench.base.flipH;
    SetWhipStep(hench, 1);
}

void Ready(Henchman& hench) {
    if (henchman::StateT(hench)) {  // a lash to strike
        StartAction(hench, action::henchwhip);
        HenchRefit(hench);
        hench.base.actionCount = 1;
        return SetWhipStep(hench, 2);
    }
    Frame(hench, 0, kRest);  // the burst is over
    henchman::StateT(hench) = 1;
    henchman::TimerG(hench) = 2;  // lashes in the next burst
    // At rest the whip is mirrored against his body; Aim lines the two up again.
    if (hench.weapon) hench.weapon->base.flipH = int16_t(!hench.base.flipH);
    SetWhipStep(hench, 0);
}

// The crack lands on the slaves' piece: they flinch and yell.
void CrackOnSlaves(Henchman& hench) {
    const Weapon* whip = hench.weapon;
    if (!whip) return;
    // The point tested lies 64 pixels ahead of the whip's centre, level with the top of his rect:
    // a centre at 300 facing left gives 236.
    const int32_t cell = mainLEVEL.GetPieceNumber(int16_t(CentreH(whip->base.rect) + kCrackReach * hench.facing),
                                                  hench.base.rect.top);
    if (cell < 0 || cell >= mainLEVEL.NumPieces()) return;
    const uint16_t piece = mainLEVEL.GetPiece(4, cell);
    if (piece != kSlavePieces[0] && piece != kSlavePieces[1]) return;
    PlaySound_RU3(&slavesSND, hench.baseLong, &SLAVES.heads[1], 255, 60, 0);
    SLAVES.heroNear = 0;  // watching
    SLAVES.step = 1;      // the flinch
    SLAVES.slaveDelay = 2;
}

// The moves of one lash, -1, -4, 11, 3, -10 and 1, add up to nothing, so he does not creep along
// the floor. In each case the whip is set last, since it is aligned to where his body ends up.
void Lash(Henchman& hench) {
    const bool striking = henchman::StateT(hench) != 0;
    switch (hench.base.step) {
    case 0:
        if (striking) {
            Frame(hench, 1, kWindUp);
            return SetWhipStep(hench, 3);
        }
        StartAction(hench, action::henchstand, 1);
        HenchRefit(hench);
        return SetWhipStep(hench, 1);
    case 1:
        if (striking) {
            Frame(hench, 2, 1);
            Move(hench, -1);
            return SetWhipStep(hench, 4);
        }
        Frame(hench, 0, 1);
        return SetWhipStep(hench, 2);
    case 2:
        if (striking) {
            Frame(hench, 3, 1);
            Move(hench, -4);
            return SetWhipStep(hench, 5);
        }
        Frame(hench, 1, 1);
        Move(hench, 1);
        // TimerG fell at the snap: after the first lash of two it is 1 and the swing starts again
        // from step 1, after the second it is 0 and he goes on back to henchstand.
        if (henchman::TimerG(hench) != 0)
            henchman::StateT(hench) = 1, hench.base.actionCount = kBetweenLashes;  // the next lash
        return SetWhipStep(hench, 3);
    case 3:  // the swoop
        // The channel is kept in baseLong so that the snap and the slaves' yell go out on the same
        // one.
        hench.baseLong = NextChanRU3();
        PlaySound_RU3(&whipSND[0], hench.baseLong, &hench.base.drawRect, 255, 60, 0);
        Frame(hench, 4, 1);
        Move(hench, 11);
        return SetWhipStep(hench, 6);
    case 4:  // the snap
        PlaySound_RU3(&whipSND[1], hench.baseLong, &hench.base.drawRect, 255, 60, 0);
        Frame(hench, 5, 1);
        Move(hench, 3);
        henchman::TimerG(hench)--;
        // Whip step 7 is the one WhipHit tests, so this is when the whip can strike the hero.
        return SetWhipStep(hench, 7);
    case 5:  // the crack
        CrackOnSlaves(hench);
        Frame(hench, 2, 1);
        Move(hench, -10);
        henchman::StateT(hench) = 0;
        return SetWhipStep(hench, 4);
    default: return;
    }
}
}  // namespace

void MoveWhipHench() {
    Henchman& hench = CurrentHench();
    if (hench.base.actionCount != 0) {  // stepTime
        hench.base.actionCount--;
        return;
    }
    switch (hench.base.action) {
    case action::henchfall: return HenchFall();
    case action::henchgetup: return HenchGetUp(hench);
    case action::henchstand:
        if (hench.base.step == 0) Aim(hench);
        else Ready(hench);
        break;
    case action::henchwhip: Lash(hench); break;
    default: return;
    }
    SetSpriteReal(&hench, 0);
}
