// The pickups and the switch being pulled. Draw layer 0 lies behind the
// hero, 1 in front of him (an item's or shine's front, item::InFront or
// effect::Front).
//
// In the shadow pass the treasure and items cast silhouettes (no treasure
// shadows in "Invaders"), splashes of layer 0 are drawn as in the normal
// pass, the shines are left out, the pull chain casts its shadow 4 pixels
// right and down, and the cogwheels, slot machines and fires with their
// glows are drawn as in the normal pass.
#pragma once

#include <cstdint>

// Treasure and trophies of the layer, bobbing, then the treasure shines.
void DrawTreasure(uint8_t layer);
// The other pickups of the layer, then the item shines.
void DrawItems(uint8_t layer);
// The switch being pulled, the wall clocks, then the extras of layer 0 that
// need more than a blit: cogwheels, slot machines, fires with their glows, and glows.
// A switch of another action than the pull chain or the electric switch is
// a fatal error.
void DrawSwitch();
