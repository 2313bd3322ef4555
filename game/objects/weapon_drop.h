// A sprite letting go of the weapon it holds, the weapon kept in the status
// bar's slot let out, and a weapon coming to rest on the floor. For now a
// weapon let go lies still at the holder's feet (its fall, the wall push
// and the throw come with the weapon mover) and nothing settles.
#pragma once

#include <cstdint>

class SpriteVT;
class Weapon;

// Nothing when the holder holds no weapon. The hero's weapon leaves his
// hand (the hero file's weapon-in-hand and weapon-in-use flags cleared) and
// is no longer drawn in front of him.
void DropWeapon(SpriteVT& holder, uint8_t thrown, int16_t speedH, int16_t speedV);
// The stored weapon becomes a loose weapon at the hero's centre, in the free
// weapon slot with the highest index (none free: it stays stored), and the
// slot is emptied; nothing when nothing is stored.
void DropStoredWeapon();
// The weapon stops, rests on the floor in its resting frame.
void WeaponOnFloor(Weapon* weapon);
// The weapon starts falling from where it is, at no speed. Its tumble comes
// with the weapon mover.
void WeaponFall(Weapon* weapon);
