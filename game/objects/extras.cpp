/*
 * Gives AnimateBombExploding an empty body, so a call changes nothing.
 */
#include "game/objects/extras.h"

void AnimateBombExploding(SpriteVT*) {}
