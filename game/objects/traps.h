// The room's traps of the TRAP pool: trap doors that open shortly after the
// room is entered, weights that drop from their keyholes, pounders that
// hammer up and down, the bucket that tips and pours, and spikes that rise
// and sink. One file a kind; MoveTraps steps them all.
//
// Fields by their roles (timer2, timer4, cell, kind, toggle and homeRect
// as trap_roles.h names them): trap door: bright -> level, timer2, cell,
// kind.  Weight: vSpeed -> speedV, toggle (landed), kind.  Pounder: hSpeed,
// vSpeed -> speedH, speedV, vFacing -> dirV, timer2 (rest moves),
// homeRect.  Bucket: timer2, cell.  Spikes: timer -> base.actionCount,
// timer2 (held up), timer4 (held down).
#pragma once

#include <cstdint>

// Which of the two pounder sounds plays next (0 or 1).
extern uint8_t whichPounderSound;

// One step of every trap, from slot 31 down, then the lasers, the special
// effects, the exploding orb and the slaves, in this order. Of pounders
// striking in one step only one is heard, the two pounder sounds taking
// turns.
void MoveTraps();

// One step of the trap door under trapNum: after its wait it fades open
// over three steps (its floor pieces replaced at the second) and is gone.
void MoveTrapDoor();

// A weight falls from above the cell: over a keyhole piece (1304, 1560 to
// its right; 1305, 1561 to its left), else by the piece that dropped it.
// Nothing when every trap slot is in use.
void DropWeight(int32_t cell, uint16_t piece);
// One step of the weight under trapNum: it falls faster by 8 up to 32 in
// moves of at most 8 pixels, squashes the hero or a henchman once, strikes
// guards and lands with a slam. A weight that falls out of the level's
// rectangle is switched off.
void MoveWeight();

// The pounder's speed limit and acceleration at the hero file's skill.
int8_t PounderMaxSpeed();
int8_t PounderMaxAccel();
// Moves the pounder under trapNum `count` times; true when one of the moves
// struck the floor hard enough to be heard.
bool MovePounder(int16_t count);

// One step of the bucket under trapNum: it tips over, pours the water and
// rights itself once the water has run out.
void MoveBucket();

// One animation step of the spikes under trapNum: frames 0, 2, 4, 6, 7 up,
// held, then 7, 5, 3, 1, 0 down, held.
void AnimateSpikes();

// Puts back the pieces trap doors and weights changed, switches those traps
// off and sets the dropped keyholes' pieces back. No caller yet: a level
// restart may use it.
void ResetTraps();
