// What a henchman lets go of when he is struck down. The henchmen's
// carrying and throwing come with them: until then they hold nothing to
// drop.
#pragma once

class Henchman;

// The henchman lets go of the boulder, barrel, drum or log he carries,
// throwing it his way.
void HenchDropBoulder(Henchman* henchman);
