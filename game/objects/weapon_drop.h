// A holder letting go of its weapon, a loose weapon starting to fall or
// coming to rest on the floor, and the weapon kept in the status bar's slot
// let out into the level. The motion of loose weapons is MoveWeapons'
// (loose_weapons.h).
#pragma once

#include <cstdint>

class SpriteVT;
class Weapon;

// The mace, shovel, hammer and sword: they tumble as they fall and lie down
// when they land.
bool IsMaceGroup(int16_t weaponAction);

// The sprite lets go of its weapon, which starts to fall with the speeds
// given; nothing when it holds none. The hero's weapon leaves his hand (the
// hero file's weapon-in-hand and swing flags cleared, no longer drawn in
// front of him) and, with keep, stays in play over a room restart. A weapon
// let go inside a wall is pushed out of it against the holder's facing. A
// null sprite is the fatal error "The sprite is nil!".
void DropWeapon(SpriteVT* sprite, uint8_t keep, int8_t speedH, int8_t speedV);
// The weapon starts falling from where it is, at no speed: the mace group
// from its first tumble frame, a crossbow upright and under its own rules.
void WeaponFall(Weapon* weapon);
// The weapon lies at rest on the floor under it in its resting frame.
void WeaponOnFloor(Weapon* weapon);
// The weapon under weapNum is neither turned nor loose, nor hung on a rack.
void ResetWeapon();
// The stored weapon becomes a loose weapon at the hero's centre, in the free
// weapon slot with the highest index, and the status bar's slot is emptied;
// with every slot taken the stored weapon is gone. Nothing when nothing is
// stored.
void DropStoredWeapon();
