// Spike walls: a wall of spikes two cells high in layer 4 (1309 above 1565)
// that sinks into the floor when its switch channel fires. BARRIER shows it
// (action 280): it shakes for timerB ticks, then the extras mover lets it
// sink until it has left its clip, the wall's starting rectangle.
#pragma once

#include <cstdint>

// The spike wall whose upper (1309) or lower (1565) piece lies at the cell
// starts sinking: "Doors/Spike Wall" plays (also when it cannot start), the
// upper cell becomes 0 and the lower 1053. 1 when it started; 0 while
// BARRIER is busy.
uint8_t LowerSpikeWall(int32_t cell, int16_t piece);
