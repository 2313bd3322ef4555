// The black knight's armour after his defeat: twelve pieces of the boss
// effects pool (the knight's armour frames, one piece a step) that fly about
// easing toward targets wandering inside armorBounds. They burst from him in
// the throne room, come back as the armour chase in "The End" and drift at
// half size in "The End 2". In "The End" the ending's clock also fades the
// picture and both tunes out and ends the game.
//
// A piece's fields by role: posX, posY (its wandering target, plain pixels)
// -> posH, posV;  flagH, countD (the horizontal speed's easing state);
// flagI, countE (the vertical one's);  floatA (speed factor, growing to 2.0
// at full size); timerB (steps before it fades in);  its fade-in ->
// color.alpha.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The area the pieces' targets are kept in, set by each launcher.
extern Rect armorBounds;
// The armour chase of "The End" has been launched.
extern uint8_t armorChase;

// The pieces the defeat scatters from the knight's real rectangle.
void BurstBlackKnightArmor(const Rect& from);
// In "The End 2" only: twelve half-size pieces scattered over their area.
void PlaceBlackKnightArmor();
// Every game step: the ending's fade, the chase's launch and tune in "The
// End", then every piece's fade-in or move.
void MoveBlackKnightArmor();
