// The clocks that show the game time with two hands: the wall clocks (extras
// of action 281, drawn by the switches' drawer) and the tower clock painted
// in a room's art. The hands are drawn at double size over a magnified copy
// of the clock and scaled back down smoothed, which softens their edges.
//
// Hand angles are in 1/3000 of a turn, 0 pointing right and growing
// clockwise on the screen: 12:00 points up (2250), 3:00 right (0).
#pragma once

#include <cstdint>

#include "platform/types.h"

// The hour and minute hands' angles at the current game time.
int32_t HourHandAngle();
int32_t MinuteHandAngle();
// The pixel at an angle and radius from a centre.
Point ClockHandPoint(int16_t centreH, int16_t centreV, int32_t angle, int32_t radius);

// Every active wall clock, 31 down to 0, with its hands; in the shadow pass
// only its shadow.
void DrawClock();
// The room's tower clock, when it has one: two filled triangular hands; in
// the laboratory, the names of the custom level sets beside their pieces.
void DrawTowerClock();

// The room has a tower clock, and where its face is on the screen.
extern Rect clockRECT;
