// The slot machine: a pull spins its three reels for three seconds, stopping
// one at 10, 5 and 0 steps left; then it pays out its item or not, shows the
// win for ten steps and puts its pieces back.
#pragma once

#include <cstdint>

class SpriteVT;

// The chance in 100 that a machine paying this item kind wins: 0 for kinds
// it never pays.
int32_t SlotWinChance(int8_t kind);
// One animate step of the machine's extra (its timer run out).
void AnimateSlotMachine(SpriteVT& machine);
