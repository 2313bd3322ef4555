// The shadow pass: once per drawn frame, after the level's back layers, the
// sun and moon, the treasure and the catapult, and before the objects
// themselves, every object that casts a shadow is drawn in shadow mode, so
// that each stands on its own shadow.
#pragma once

// Nothing with "Sprite Shadows" off or in "Invaders". Guards and mutants
// are drawn twice (once by DrawEnemies, once on their own), so their
// shadows are darker than the others'.
void DrawShadows();
