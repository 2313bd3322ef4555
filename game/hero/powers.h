// The hero's teleport power, in two stages: he turns toward the viewer, and
// when the turn ends he vanishes in the teleport's frames; the teleport's
// animation then carries him to the castle's start.
#pragma once

void HeroTeleport();
