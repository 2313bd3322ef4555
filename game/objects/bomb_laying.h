// The hero's bomb laid on the floor. Not built yet: the kneel ends without
// a bomb in the room.
#pragma once

// Lays the lit bomb of BOMB[HERO.bombSlot] at the hero's feet.
void PlaceBomb();
