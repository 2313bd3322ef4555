// Putting the current room back into its starting state: after entering it
// and after each death.
#pragma once

#include <cstdint>

// With fade (a restart after a death): the view fades out, pauses 30 ticks
// (not while a replay skips rooms), the sprites are cleared keeping a held
// weapon and the level's pieces go back to the loaded level. With rebuild,
// the stamp structures are built again before they are unbuilt. Always: the
// hero back at his start copy, the switch combination and the coin drawn,
// the switches ready, the doors closed, the objects placed, the view drawn
// and the loop sound restarted.
void ResetLevel(uint8_t fade, uint8_t rebuild);
