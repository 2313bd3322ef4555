/*
 * Clears a henchman for reuse; the position check finds no one.
 */
#include "game/enemies/henchman.h"

void Henchman::Reset() {
    SpriteVT::Reset();
    lobBoulders = passFloors = 0;
    henchCounterA = henchCounterB = henchCounterC = henchCounterD = 0;
}

bool CheckHenchmanPosition(Rect*) { return false; }
