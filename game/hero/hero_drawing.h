// Drawing the hero into the build pixel map, as far as the game screen needs
// it for now: the standing frame, or while he moves the running frame for the
// distance he has covered, through his colour table. Nothing while he is off.
// The hero's animation replaces it.
#pragma once

void DrawHero();
