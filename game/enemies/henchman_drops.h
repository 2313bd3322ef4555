// What a henchman lets go of when he is struck down. The henchmen's
// carrying and throwing come with them: until then they hold nothing to
// drop.
#pragma once

class Henchman;
class Weapon;

// The henchman lets go of the boulder, barrel, drum or log he carries,
// throwing it his way.
void HenchDropBoulder(Henchman* henchman);
// The knife or cleaver a henchman holds falls away from him.
void DropKnife(Weapon* weapon);
