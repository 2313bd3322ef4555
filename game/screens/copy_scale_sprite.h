// The plain sprite blit that scales when it must: the unscaled blitter when
// the source and destination sizes match (width and height exchanged for an
// odd number of quarter turns), else the scaled one. It knows no shadow
// mode. Arguments as the sprite blitter's (sprite_blitter.h).
#pragma once

#include "engine/blit/sprite_blitter.h"

SpriteBlitFunction CopyScaleSprite;
