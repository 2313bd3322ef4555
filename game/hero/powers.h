// A ring of light passing over the hero as a power or an armour piece
// reaches him: the fire ring sinks from his top, the stone ring and the
// armour's purple ring rise from his feet.
void HeroGetFireball();
void HeroGetStoneball();
void HeroGetArmor();

// The hero's teleport power, in two stages: he turns toward the viewer, and
// when the turn ends he vanishes in the teleport's frames; the teleport's
// animation then carries him to the castle's start.
#pragma once

void HeroTeleport();
