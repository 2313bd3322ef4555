// Switch channels. Layer-8 stamps 1802 to 1809 are channels 0 to 7 and 1810
// the any-switch stamp (channel 8): a level piece is tied to a channel by
// the stamp on its own cell, and a switch fires the channel of its stamp.
// A fired channel acts on its tied pieces (walls break, weights drop,
// barriers, gates and side gates open or close, spike walls sink,
// platforms slide, the winch drops its rope, secret doors slide open, the
// jump puzzle shows) and, when no piece answered, on the first lift waiting
// for it. levelEXTRA.switchReady holds, per channel, whether its one-shot
// pieces may still fire; a pull that acts on nothing counts toward the
// three-switch combination (levelEXTRA.comboMatch), which once solved opens
// the any-switch pieces.
#pragma once

#include <cstdint>

// Fires the switch whose stamp lies on the cell (with `any`, the any-switch
// channel; the cell then only names the switch). Nonzero when something
// acted; a slot machine on the cell always counts.
uint8_t DoSwitchPiece(int32_t cell, uint8_t any);
// Fires the channel (0 to 8) on every cell but skipCell (-1: none); with
// `any`, cells carrying the any-switch stamp answer too. Nonzero when a
// tied cell acted or a waiting lift matched.
uint8_t DoSwitchAction(int8_t channel, int32_t skipCell, uint8_t any);
