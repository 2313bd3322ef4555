// The rolling objects (boulders, steel balls, logs, drums), the laser beams,
// the lit bombs with their fuse flames, the weapons lying, dropped, thrown
// and held, the armour pieces and power icon flying to the status bar, and
// the pouring water.
//
// In the shadow pass the lasers, armour pieces and power icon are not
// drawn, lit bombs and their flames are drawn as in the normal pass,
// boulders and weapons cast silhouettes, and mounted weapons cast none.
#pragma once

// The boulders, then the lasers (not in the shadow pass), then the lit bombs.
void DrawBoulders();
// The weapons behind the hero.
void DrawWeaponsA();
// The weapons in front of the hero, topWEAP last; then, outside the shadow
// pass, the armour pieces and the power icon over the view's back buffer.
void DrawWeaponsB();
void DrawWater();
