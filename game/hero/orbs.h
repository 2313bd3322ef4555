// The quest's orbs: ten pedestals stand in "Ante Room ll" and more in the
// library; the hero carries one orb at a time, and the hero file keeps where
// each placed orb came from.
#pragma once

// The carried orb came from the current room of the current levels file.
void StoreOrb();
// The orb just set on the pedestal under the hero: its origin becomes that
// of quest orb N in "Ante Room ll" (extra orb N elsewhere), N counting the
// room's pedestals in cell order (0 when none lies under him); the pocket
// is emptied, a save is due and the score counts it.
void PlaceOrb();
// In "Ante Room ll", exactly ten pedestals hold an orb.
bool CheckAllOrbs();
// An orb lies in the room (also one on a filled pedestal).
bool OrbInLevel();
// A pulsing glow around the orb ORB, in the free special with the highest
// index; none when every special is in play.
void DoOrbGlow();
