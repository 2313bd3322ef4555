// The action key's cases that have logic of their own, beside its table of
// plain piece cases (action_key.cpp). Each returns true when it ended the
// call, whether or not it started an action; false lets the next case try.
#pragma once

// With a weapon in hand (action_key_weapons.cpp): hanging it back on a
// rack, strapping the chopper off at its dock, blocking, laying it down
// from a duck. Without one: taking the chopper, a morning star off its
// wall mount, a loose weapon.
bool HangWeaponOnRack();
bool StrapOffChopper();
bool BlockWithWeapon();
bool DropWeaponDucking();
bool TakeChopper();
bool TakeMorningStarLeftMount();
bool TakeMorningStarRightMount();
bool TakeLooseWeapon();

// What lies at his feet (action_key_items.cpp): the actions the rest of the
// list starts from, rocks and pool items.
bool OutsideActionStances();
bool PickUpRocks();
bool TakeItem();

// Things pulled or opened (action_key_pulls.cpp).
bool PullCord();
bool OpenDoorCase();
bool PullChain();

// The shield and the devices (action_key_shield.cpp).
bool RaiseShieldAtNight();
bool WorkLiftHandle();
bool ReturnShieldLeftRest();
bool ReturnShieldRightRest();
bool TurnCogwheel();
bool RaiseShieldPower();
