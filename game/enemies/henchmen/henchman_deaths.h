// A henchman killed by the hero's weapons and bolts. hitKind, the kind of
// the hit that killed him, is kept for his fall: only the hero's morning
// star (4) leaves him able to get up.
#pragma once

#include <cstdint>

// The whip henchman or rock thrower under henchNum falls in henchfallFRAME
// and leaves a body the hero can stand on.
void KillWhipHench(int8_t hitKind);
// The shovel henchman, brewery henchman or cook under henchNum falls in his
// sheet's fight fall and lets go of what he holds.
void KillShovelHench(int8_t hitKind);
