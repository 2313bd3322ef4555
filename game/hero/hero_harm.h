// Harm that comes to the hero: knocked down and killed, stunned, shocked or
// burnt, turned to stone, dizzy and shaking, poisoned, giving up, sinking
// into grave dirt; the common end of a life; a landing that breaks a
// tombstone. Each acts at once inside the caller's step and leaves the
// animation of the new action and the end of the death delay to the
// animation step and the game loop.
#pragma once

#include <cstdint>

class Hero;

// The hero's death delay was lengthened once; cleared when he dies again.
extern uint8_t deathExtend;

// Kills the hero, who topples toward `dir` (0: a plain fall); nothing while
// he is out of control or once the black knight is defeated.
void HeroKill(int8_t dir);
// Stuns the hero away from `dir` with the health change; false when he was
// out of control or the blow killed him.
bool HeroStun(int8_t dir, int8_t healthDelta);
// Kind 0 shocks the hero, any other kind burns him (2 with the laser's tint,
// 3 with the slime's).
void HeroShock(int8_t kind);
// The hero dies: out of control, and the death delay started unless one is
// already running (30 steps, or half a second with no life left).
void HeroDeath();
void HeroStone();
// The orb bursts in the hero's hand: he dies drawn through the water table,
// the screen shakes.
void HeroExplode();
// The dizzy spell after a knock, and the head shake; for HERO or HALVEK.
void HeroDizzy(Hero& hero);
void HeroShake(Hero& hero);
// Kind 1 a poison item, 2 a poisonous creature.
void HeroPoison(int8_t kind);
void HeroGiveUp();
// A landing on the top of a tombstone breaks it; true when one broke.
bool CheckTombstone();
// The hero stands in grave dirt: he is fitted into the grave and clipped at
// its surface, and with `sink` he dies in it.
bool HeroCheckGraveDirt(uint8_t sink);
