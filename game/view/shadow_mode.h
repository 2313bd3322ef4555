// The shadow mode of the object drawers. While shadowMode is set, the draw
// wrappers (sprite_draw_wrappers.h) and the free-sprite drawer paint, in
// place of each frame, a dark translucent silhouette shifted by
// (shadOffsH, shadOffsV) and laid only over the room's scenery: never over
// the sky, and never over the stairs, floors and walls that the mask layers
// of maskLAYERS hold (the mask values whose maskTABLE entry is opaque).
//
// The shadow pass (shadow_pass.h) sets the flag for its duration; the game
// view sets it around its own shadow draws of the treasure and the
// catapult. A drawer may test it to know which pass it is in.
#pragma once

#include <cstdint>

#include "platform/types.h"

extern uint8_t shadowMode;
// The shadow's offset in pixels (right and down); the door and switch
// drawers set them to 4 around single draws and put 6 back.
extern int8_t shadOffsH, shadOffsV;
// The destination of the shadow being drawn: scratch, rewritten by every
// wrapper before use.
extern Rect shadowRect;
// Bit n: mask layer n keeps its stairs, floors and walls free of shadows.
// The resource loader ORs in layers 2, 3, 4 and 6.
extern uint32_t maskLAYERS;
// By 8-bit mask value: the transparent value where a shadow may fall over a
// pixel of that value, 0 where it may not. Filled by the resource loader.
extern uint16_t maskTABLE[256];
