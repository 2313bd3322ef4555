/*
 * Gives DropKnife an empty body, so calling it changes nothing.
 */
#include "game/enemies/henchmen/weapons_to_come.h"

void DropKnife(Weapon*) {}
