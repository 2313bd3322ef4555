// Aiming, throwing and weapon switching. The mouse (or an analog stick)
// raises the hero's arm to the aim; while shoot is held a rock is readied in
// his hand, a fireball at once with the fireball power and a stoneball at the
// tenth step with the stoneball power, and releasing shoot throws it. A
// press of shoot also lays a bomb from a kneel or a crawl, fires the
// crossbow, swings the weapon in hand, and with up held switches weapons.
#pragma once

// The aiming step, once a game step from the hero's input step; reads
// "PlayerInput( shoot )" unless the inputs are locked.
void HeroAimMouse();
// Puts the weapon in hand into storage and takes the stored one out (a
// weapon already stored drops to the floor when both are full).
void ToggleWeapon();
