// The hero's projectiles and what they leave behind, bombs bursting,
// explosions, the glows around burning and glowing objects, the bomb fires'
// light, the two markers and the dizzy stars. The small drawers of one
// sprite (splash, leaves, fireball, stone ball, splat, glow) serve the other
// pools' drawers for objects in the same state. The spark particles are in
// spark_drawing.h.
//
// In the shadow pass the splash, leaves, fireball and stone-ball bodies and
// the bursting bombs are drawn as in the normal pass (their blitters know no
// shadow mode), the glows are left out, and the rest casts silhouettes.
#pragma once

#include "game/core/sprite_classes.h"

class Hero;

// The fireball's body, then its glow (alpha 2 x flicker + 6). The flicker
// (0 or 1) is the one the object's animation toggles, which each pool keeps
// in its own role.
void DrawSprite_Fireball(SpriteVT* sprite, int8_t flicker);
// The glow halo in the sprite's glow colour: alpha 12 - 2 x step (not
// below 0) for a splat, else 2 x flicker + 10. Nothing in the shadow pass.
void DrawSprite_Glow(SpriteVT* sprite, int8_t flicker);
// Switches the sprite's sheet to the sky-stuff sheet (action 310) or the
// enemies' sheet, draws it, then its glow pulsing with the flicker.
void DrawSprite_Stoneball(SpriteVT* sprite, int8_t flicker);
// The splat frame of its step, darker through the medusa table; glowing
// splats (stone, glow and fire tables) get their glow, fading with the
// step.
void DrawSprite_Splat(SpriteVT* sprite);
// A splash at three quarters opacity, scaled to its draw rectangle.
void DrawSprite_Splash(SpriteClass* sprite);
// Falling leaves and hay, scaled to the draw rectangle.
void DrawSprite_Leaves(SpriteVT* sprite);

// The rock under rockNum, by its action, when it is on.
void DrawRock();
// The rocks not in the hero's hand, the bursting and exploding bombs and
// the explosions (not in the shadow pass).
void DrawRocks();
// The training level's marker and the exit marker, whose shadows take half
// their tint's alpha.
void DrawMarker();
// The bomb fires' light from their third frame on.
void DrawLights();
// The stars circling over a dizzy hero's head.
void DrawDizzyStars(Hero& hero);
