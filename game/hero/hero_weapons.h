// What the hero holds: a weapon (morning star, mace, shovel, hammer, sword or
// crossbow) as a weapon sprite linked to him, posed on his hand every step,
// and a rock, fireball, stoneball or the orb as a projectile in his hand; his
// swing's hit, a blocked swing turned back, the weapon put down while
// ducking, the start of a pick-up, a bomb laid, and the free projectile and
// bomb slots.
#pragma once

#include <cstdint>

// The weapon sprite WEAP[weapNum] comes into the hero's hand: the morning
// star (in front of him), or a weapon of the given action (behind him,
// facing his way).
void HeroHoldMStar();
void HeroHoldWeapon(int16_t action);
// Poses the held weapon on the hero's hand for his action and step; the
// swing's hit test on its forward blow. Nothing unless the hero file says a
// weapon is in the hand.
void HeroAlignWeapon();
// The projectile the hero carries sits on the hand of his arm.
void HeroAlignRock();
// A swing that met a block plays backward from where it was stopped; the
// morning star is never turned back.
void HeroReverseWeaponSwing();
// A ducking hero lays the held weapon down before him.
void HeroDuckDropWeapon();
// The hero bends (or, ducked or crawling, reaches) to take what lies at his
// feet; a held action key does not fire again.
void HeroPickup();
// The hero lays the bomb of BOMB[bombNum]: from the chopper he leans and
// drops it, else he kneels.
void HeroPlaceBomb();
// The free slot with the highest index, the pool's cursor left on it; -1
// (and the cursor -1) when every slot is in use.
int8_t FreeRock();
int8_t FreeBomb();
