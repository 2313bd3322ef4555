// The hero's reactions to the henchmen, the swinging blade, the wall eyes
// and the fire pool, which his hit tests hand over to on a touch; and the
// slime eye's acid: its splash, and the drop that lands as a puddle.
#pragma once

#include <cstdint>

class SpriteVT;

// The henchman under henchNum: his swing, his body, his whip.
void HeroHitHench();
// The blade cuts the hero, who hangs on it dead, facing it.
void HeroHitSwingBlade();
// The eye under eyeNum: the burning eye burns, the slime eye splashes acid,
// the medusa stones; the boss eye's body is harmless.
void HeroTouchEye();
// The FIRE member under fireNum: puddles, drops, thrown rocks, fireballs.
void HeroTouchFireball();
// Hiss, smoke and green sparks at the sprite; switchOff ends it.
void AcidSplash(SpriteVT* sprite, uint8_t switchOff);
// The landed drop becomes a puddle in place that lives 45 steps.
void AcidPuddle(SpriteVT* drop);
