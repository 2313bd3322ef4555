// The per-step passes over the short-lived extras and the small per-step work
// of the pools beside them. The animate pass, in the animation step, steps
// frames, fades and lifetimes (items, weapons, mugs, extras, fireballs,
// boulders, explosions, the spell, stalactites), then the stars, the torches,
// the exit marker's fade and the fireplace with its embers. In the game step the broom mover's share moves
// every extra by its speeds, then the move pass does the rest of the extras'
// motion, keeps torches in range, drops items and bombs, sways the exit
// marker after the spells, and moves the moths, the sparks and the spike wall.
#pragma once

void AnimateExtras();
void MoveExtrasBySpeed();
void MoveExtras();
