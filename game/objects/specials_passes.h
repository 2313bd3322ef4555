// The two passes over the special effects: the move pass drifts the smoke
// clouds; the animate pass fades what is marked to fade, then steps each
// kind's frames, fades and lifetimes (bomb fires, smoke clouds, glows, orb
// shines and sparkles, splashes, hay bursts, burning faces), and fades the
// power and armour icons flying to the status bar. Debris is left to the
// debris mover.
#pragma once

void MoveSpecials();
void AnimateSpecials();
