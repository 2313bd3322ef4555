// Harm that comes to the hero. For now each harm takes him out of the
// player's control and starts the death delay, and the dizzy spell and the
// head shake stand him up; the full harm routines replace them.
#pragma once

#include <cstdint>

class Hero;

// The hero's death delay was lengthened once; cleared when he dies again.
extern uint8_t deathExtend;

// Kills the hero, who falls toward `dir`; nothing while he is out of control.
void HeroKill(int8_t dir);
// Stuns the hero away from `dir` with the health change; nothing while he is
// out of control.
void HeroStun(int8_t dir, int8_t healthDelta);
// The hero dies: out of control, the death delay started.
void HeroDeath();
// The dizzy spell after a knock, and the head shake.
void HeroDizzy(Hero& hero);
void HeroShake(Hero& hero);
// A standing, running or landing hero sinking into grave dirt; true when it
// takes over. There is no grave dirt yet.
bool HeroCheckGraveDirt(uint8_t flag);
// A landing on a tombstone platform; none yet.
void CheckTombstone();
