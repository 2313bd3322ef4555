// Drawing the hero into the build pixel map. The hero's pictures come with
// hero animation; until then nothing is drawn.
#pragma once

void DrawHero();
