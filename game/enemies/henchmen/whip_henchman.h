// The whip henchman: he stands beside the slaves and cracks his whip in
// bursts of two lashes, at the hero when he comes close on his floor,
// otherwise at the slaves, who flinch and yell when the crack reaches them.
#pragma once

// One game step of the current henchman, kind 0; his animation included.
void MoveWhipHench();
