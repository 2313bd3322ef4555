// The lifts as the floor tests of other sprites see them. The lifts'
// creation, movement and drawing come with the lifts themselves.
#pragma once

#include <cstdint>

// The point stands on an active lift: inside its collision rectangle, or up
// to 8 pixels below it. True with liftNum on that lift; false leaves liftNum
// at -1.
bool CheckLifts(int16_t h, int16_t v);
