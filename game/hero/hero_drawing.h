// Drawing the hero into the build pixel map, once in the shadow pass and
// once in the normal pass of every drawn frame: by his action, from the
// sheet, frame, colour table, levels and clip that action shows, some
// actions composed from a separate head, the arms and held rocks.
#pragma once

void DrawHero();
void DrawHeroStand();
// The hero with the chopper pack standing, flying or leaning: the arms on
// either side of the pack, the held rocks and the head.
void DrawHeroChopFly();
void DrawHeroTurnBack();
void DrawHeroTurnForw();
void DrawHeroLookupFade();
