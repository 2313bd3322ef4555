/*
 * Both drop calls return at once, changing neither henchman nor weapon.
 */
#include "game/enemies/henchman_drops.h"

void HenchDropBoulder(Henchman*) {}
void DropKnife(Weapon*) {}
