// What each kind of short-lived extra does on its own in the two extras
// passes: the animate rules (fires, flashes, glows, smoke, puffs, brick
// breaks, crushed platforms, the broom divide, the cogwheel, the slot
// machine, splashes and hay bursts) and the move rules (smoke, crushed
// platforms, the cogwheel's layer, falling leaves).
#pragma once

class SpriteVT;

// The work a fire and a broom divide do on every step, even while their
// timer holds them.
void FlickerExtra(SpriteVT& s);
// The kind's animate rule, for an extra whose timer has run out.
void AnimateExtraKind(SpriteVT& s);
// The kind's part of the move pass.
void MoveExtraKind(SpriteVT& s);
