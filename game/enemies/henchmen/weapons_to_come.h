// The knife a henchman holds flying off him: the loose weapons bring it.
#pragma once

class Weapon;

// The knife or cleaver a henchman holds falls away from him.
void DropKnife(Weapon* weapon);
