// The per-step passes over the short-lived extras: the animate pass steps
// their frames and fades, the broom mover's share moves every extra by its
// speeds, and the move pass does the rest of their motion and moves the
// sparks. Only the splash, hay, puff and explosion kinds are stepped so far.
#pragma once

void AnimateExtras();
void MoveExtrasBySpeed();
void MoveExtras();
