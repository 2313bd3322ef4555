// The blades thrown at the hero: the black knight's knives (BOSSPOW, action
// bkknife, cursor bossPowNum) bouncing back, sticking in walls and spinning
// as they fall; the cooks' knives and cleavers (loose weapons of WEAP,
// action knife) bouncing off walls and barriers, and a struck-down
// henchman's knife flying off behind him.
//
// A knight's knife keeps its roles as the effects name them
// (effect_roles.h); the glint it carries -> attached; frame hold
// -> base.actionCount; quarter turns -> base.turns. A loose knife's, as
// the weapons name them (weapon_roles.h): thrown and dangerous
// (weapon::StateT), bounced (weapon::Bounced), drag countdown
// (weapon::TimerB).
#pragma once

#include <cstdint>

#include "platform/types.h"

class Weapon;

// The knife under bossPowNum bounces off what hit it with sparks and a
// clink: hard, straight back at the same speed; soft, back at a quarter of
// its speed, falling and spinning from now on.
void BounceKnife(uint8_t hard);
// The flying knife under bossPowNum, backed out of the wall it met, sticks
// there: the shorter stuck frame keeps its point in the wall, and it waits
// a second before it fades.
void StickKnife();
// One spin step of the bounced knife under bossPowNum: frames 0 and 1 in
// turn, a quarter turn more at every return to frame 0.
void AnimateKnife();
// The thrown weapon bounces back off a wall (no rectangle) or a barrier's
// rectangle, which it is first pushed out of against its motion: sparks, a
// clink with sound, a quarter of its speed back and a hop up. An empty
// rectangle pushes nothing. Returns the weapon.
Weapon* BounceCleaver(Weapon* w, Rect* r, uint8_t sound);
// The knife of the henchman under henchNum flies off behind him, already
// bounced, as he is struck down.
void DropKnife(Weapon* w);
