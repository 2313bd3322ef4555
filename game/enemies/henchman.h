// A henchman: the element of the henchman pool. Beyond a game sprite it
// keeps its two options from the level's parameters and four counters of
// its own; the henchmen's behaviour comes with them.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"

class Henchman : public SpriteVT {
public:
    // SpriteVT::Reset, the options and counters cleared.
    void Reset();

    uint8_t lobBoulders{};  // "Lob Boulders": throws in an arc
    uint8_t passFloors{};   // "Pass Floors": follows the hero through floors
    int16_t henchCounterA{}, henchCounterB{}, henchCounterC{}, henchCounterD{};
};

// Whether a henchman stands on the bottom line of the rectangle, and where:
// no henchman is ever found yet (the henchmen come with their behaviour).
bool CheckHenchmanPosition(Rect* henchman);
