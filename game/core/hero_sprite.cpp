/*
 * Returns a hero to his starting state; the member initialisers run only at construction, so a new
 * field needs its own line here.
 */
#include "game/core/hero_sprite.h"

void Hero::Reset() {
    SpriteVT::Reset();
    aimDelay = aimV = driftH = 0;
    aimPower = bombSlot = aimFacing = turnFacing = turnDir = 0;
    // Read after SpriteVT::Reset, so this is the rectangle that reset leaves, not the old one.
    moveRect = base.rect;
    heroByte1 = heroByte2 = heroByte3 = deathDelay = 0;
    heroByte4 = heroByte5 = heroByte6 = heroByte7 = heroByte8 = 0;
    heroSunk = inHay = chopperWorn = drawnBehind = takingItem = heroFalling = 0;
    heroByte15 = pushH = heroByte16 = shieldHoldTimer = 0;
    healthTimer = heartTimer = poisonState = hitDelay = 0;
    ropePos = ropeStart = 0;
    heroByte18 = onStairs = heroByte19 = chopperDelay = jumpDown = 0;
    heroByte21 = heroByte22 = shakeRounds = stunned = 0;
    heroByte25 = heroByte26 = heroByte27 = heroByte28 = heroByte29 = heroByte30 = heroByte31 = 0;
    heroLong = 0;
}
