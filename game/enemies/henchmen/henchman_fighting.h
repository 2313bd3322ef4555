// The fight the shovel henchman (kind 2) and the brewery henchman (kind 3)
// share once they hold a weapon: raise it, swing at the hero, pause, swing
// again, recoil from the hero's block, stagger when hit, fall when beaten
// down and get up while they still have health.
#pragma once

#include <cstdint>

// The brewery henchman standing by his pile notices a weapon within 32
// pixels of his sides while the hero is near: he turns to the hero to
// grab it.
void HenchCheckGrabWeapon();
// Told to grab: with a weapon in hand he starts the grab pose; otherwise
// he links the first loose weapon at his grab point, if any.
void HenchGrabWeapon();
// One animation tick of the current henchman in a fight pose.
void AnimateHenchmen_Fighting();
// One move step of an armed fighter: his hot rectangle, his recovery and
// the health he regains, and getting up after a knock-down.
void Henchmen_FightMove();
// Re-creates the weapon in slot weapNum as a held weapon of `action` in the
// current henchman's hand.
void HenchHoldWeapon(int16_t action);
