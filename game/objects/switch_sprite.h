// The switch sprite SWITCH: the pull chain, wall lever or pressure plate
// the hero is working. It animates the pull, fires the switch at the moment
// the pull completes and puts the switch pieces back afterwards; one switch
// moves at a time. It also holds the jump puzzle a switch has shown and
// hides it again when its animation ends.
//
// Pieces (layer 4): a single chain 794 under 538; a double chain 795, 796
// under 539, 540; a lever p shows p - 256 while pulled (1556 and 1557 are
// pulled from the other side); a plate 2584 up, 2585 down. The switch's
// channel stamp lies on the cell above a chain (or above its right half),
// on a lever's or a plate's own cell. Fields: kind 0 single, 1 double
// chain; timerB the chain's waits; timerA 1 while it holds the jump puzzle;
// cell the switch's cell; posX, posY the point a lever's align point 0
// stays on; action -1 for a plate.
#pragma once

#include <cstdint>

class SpriteVT;

// The hero pulls the chain at the cell. Ignored while a switch moves.
void DoPullChain(int32_t cell);
// The hero pulls the wall lever at the cell. Ignored while a switch moves.
void DoPullSwitch(int32_t cell);
// The hero steps on the plate at the cell: a raised plate (2584) goes down
// with "Switches/Plate Down" and fires its channel at once. Nothing while a
// switch moves or when the cell holds no raised plate.
void PressPlate(int32_t cell);
// Once a tick from the game screen's animation loop.
void AnimateSwitches();
// Hides the jump puzzle when it is shown and the sprite holds it; 1 when it
// did.
uint8_t HideJumpPuzzle(SpriteVT* sprite);
