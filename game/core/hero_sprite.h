// The hero's sprite class: the player's hero HERO, its start-of-level copy
// heroSTART and the old prince of the ending HALVEK.
//
// The roles each family keeps here are named in its game/*/..._roles.h.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"
#include "platform/types.h"

class Hero : public SpriteVT {
public:
    // SpriteVT's reset, then the hero's own fields; aimPrevV is kept and
    // moveRect becomes the sprite's rectangle.
    void Reset();

    int16_t aimDelay{};  // countdown of the mouse aim
    int16_t aimV{};      // vertical aim position, 0 to 479
    int16_t aimPrevV{};  // the aim position last acted on
    int16_t driftH{};    // sum of the sideways pushes applied
    int8_t aimPower{};   // throwing power 0 to 15
    int8_t bombSlot{};   // the bomb pool's slot of the bomb being placed
    int8_t aimFacing{};
    int8_t turnFacing{};  // facing kept for a turn
    int8_t turnDir{};     // 1 or -1: the direction of a turn
    Rect moveRect{};      // kept by the hero's movement
    int8_t heroByte1{}, heroByte2{}, heroByte3{};
    int8_t deathDelay{};  // steps left before a death is acted on
    int8_t heroByte4{}, heroByte5{}, heroByte6{}, heroByte7{}, heroByte8{};
    int8_t heroSunk{};  // sunk into grave dirt
    int8_t inHay{};
    int8_t chopperWorn{};
    int8_t drawnBehind{};  // drawn behind the objects
    int8_t takingItem{};
    int8_t heroFalling{};
    int8_t heroByte15{};
    int8_t pushH{};  // the sideways push of the hero's movement, e.g. +3 or -3
    int8_t heroByte16{};
    int8_t shieldHoldTimer{};
    int8_t healthTimer{};  // steps until the next point of health is lost
    int8_t heartTimer{};   // steps until the next heartbeat while health is low
    int8_t poisonState{};  // 2 while poisoned
    int8_t hitDelay{};     // a second of steps between hits
    int16_t ropePos{};     // position along the rope held
    int16_t ropeStart{};
    int8_t heroByte18{};
    int8_t onStairs{};  // 0 off the stairs, 1 or 2 on them
    int8_t heroByte19{};
    int8_t chopperDelay{};
    int8_t jumpDown{};  // the jump started from a duck or with down held
    int8_t heroByte21{}, heroByte22{};
    int8_t shakeRounds{};
    int8_t stunned{};
    int8_t heroByte25{}, heroByte26{}, heroByte27{}, heroByte28{}, heroByte29{}, heroByte30{};
    int8_t heroByte31{};  // running build-up, -3 to 3
    int32_t heroLong{};
};
