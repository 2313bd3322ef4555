// The short-lived effects and loose objects drawn in front of the hero: the
// extras, the fires, the wizard's spell, the bosses' projectiles and
// effects, the orb shines in front and the flies. Not part of the shadow
// pass. The extras of draw layer 0 that need more (fires, wall clocks,
// glows, slot machines) are the switch drawer's (item_drawers.h).
#pragma once

void DrawExtras();
