/*
 * Each step walks the traps that are switched on, picks the move by the sprite's action, then runs
 * the lasers, specials, orb and slaves. The called moves find their trap through the shared
 * trapNum, so it must be set before they run. ResetTraps goes the other way, putting level pieces
 * back and switching trap doors and weights off.
 */
#include "game/objects/traps.h"

#include "engine/core/call_trace.h"
#include "engine/levels/piece_updates.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/screen_shake.h"
#include "game/objects/extras.h"
#include "game/objects/lasers.h"
#include "game/objects/slaves.h"
#include "game/objects/specials_passes.h"
#include "game/objects/trap_roles.h"

uint8_t whichPounderSound;

namespace {
constexpr int8_t kDoorLayer = 3, kKeyholeLayer = 4;
constexpr uint16_t kClosedLeft = 248, kClosedRight = 249;
constexpr int16_t kHeadStrip = 8, kPounderInset = 4;

// A pounder coming down onto the hero's head squashes him.
void PounderOnHero(const SpriteVT& pounder) {
    if (!hero::Alive(HERO)) return;
    Rect head = HERO.realRect;
    // Only the top 8 pixels of the hero count as his head, so a pounder that touches him lower
    // down does nothing here.
    head.bottom = int16_t(head.top + kHeadStrip);
    Rect box = pounder.base.rect;
    box.left = int16_t(box.left + kPounderInset);
    box.right = int16_t(box.right - kPounderInset);
    // Speed is positive downwards, so a pounder rising or at rest does not squash.
    if (!RectsOverlap(head, box) || pounder.speedV <= 0) return;
    PlaySound_RU3(&tripSND, heroCHAN, &HERO.base.drawRect, 255, 60, 0);
    ShakeScreen(0, 1, 0, 1, 7);
    HeroSquash();
}

// The dropped keyholes hang their weights again.
void RestoreKeyholes() {
    for (int32_t cell = mainLEVEL.NumPieces() - 1; cell >= 0; cell--) {
        const uint16_t piece = mainLEVEL.GetPiece(kKeyholeLayer, cell);
        // Adding 20 turns 85 into 105, 86 into 106 and 111 into 131; the 111 is the left half of a
        // pair, so the piece to its right moves by 20 as well.
        if (piece == 85 || piece == 86) {
            SetUpdatePiece(kKeyholeLayer, cell, uint16_t(piece + 20));
        } else if (piece == 111) {
            SetUpdatePiece(kKeyholeLayer, cell, uint16_t(piece + 20));
            SetUpdatePiece(kKeyholeLayer, cell + 1, uint16_t(mainLEVEL.GetPiece(kKeyholeLayer, cell + 1) + 20));
        }
    }
}
}  // namespace

void MoveTraps() {
    TraceCall("MoveTraps");
    bool pounderHeard = false;
    // NextOn goes on from trapNum, so a move called in the loop must leave it as it found it.
    for (trapNum = int8_t(FirstOn(TRAP)); trapNum >= 0; trapNum = NextOn(TRAP, trapNum)) {
        SpriteVT& trap = TRAP[uint32_t(trapNum)];
        switch (trap.base.action) {
            case action::trapdoor: MoveTrapDoor(); break;
            case action::weight: MoveWeight(); break;
            case action::pounder:
                // The |= still calls MovePounder for each pounder after one has been heard; a
                // short-circuit || would leave the rest standing.
                pounderHeard |= MovePounder(1);
                PounderOnHero(trap);
                break;
            case action::bucket: MoveBucket(); break;
            default: break;
        }
    }
    if (pounderHeard) {
        PlaySound_RU3(&pounderSND[whichPounderSound], NextChanRU3(), nullptr, 255, 60, 0);
        whichPounderSound ^= 1;
    }
    MoveLasers();
    AnimateSpecials();
    if (ORB.base.action == action::bombexpl) AnimateBombExploding(&ORB);
    MoveSlaves();
}

// Trap doors and weights are told by their action: every trap of the pool
// but the weights has kind 0, so the kind alone would close pounders and
// flags as if they were doors.
void ResetTraps() {
    for (trapNum = int8_t(TRAP.Size() - 1); trapNum >= 0; trapNum--) {
        SpriteVT& trap = TRAP[uint32_t(trapNum)];
        if (!trap.base.on) continue;
        if (trap.base.action == action::trapdoor) {
            SetUpdatePiece(kDoorLayer, trap::Cell(trap), kClosedLeft);
            SetUpdatePiece(kDoorLayer, trap::Cell(trap) + 1, kClosedRight);
            trap.base.on = 0;
        } else if (trap.base.action == action::weight) {
            // The cell comes from where the weight is now, not from a stored one; it and the next
            // two cells are updated.
            const int32_t cell = mainLEVEL.GetPieceNumber(trap.base.rect.left, trap.base.rect.top);
            for (int32_t i = 0; i < 3; i++) UpdatePiece(uint16_t(cell + i), 1);
            trap.base.on = 0;
        }
    }
    RestoreKeyholes();
}
