// The henchmen's per-step drivers: each hands every active henchman, under
// henchNum from 1 down to 0, to the routines of his kind.
#pragma once

// One game step of both henchmen: the throw cooldowns run down, then each
// kind moves.
void MoveHenchmen();
// One animation tick of both henchmen (the whip henchman animates in his
// mover).
void AnimateHenchmen();
