// Small records the game keeps beside its sprites: the enemy generators, the
// chopper pack and the fireplace.
#pragma once

#include <cstdint>

#include "engine/blit/ripple.h"
#include "platform/types.h"

// An enemy generator: what it makes, where and how often.
// Other parts of the game know its fields by their roles: on -> active;
// type -> kind;  liveCount -> live;  maxCount -> maximum;  direction ->
// param;  countdown -> timer;  minDelay, maxDelay -> delay2, delay3;
// doorTable -> data;  originCell, originPiece -> genLong3, genLong4;
// delay (an item or bottle generator's odds) -> delay1;  quickRespawn,
// ropeCount, onFloor (a mutant generator's) -> genByte1, genByte2, genByte3.
struct Generator {
    // Every field 0, except genLong3 and genLong4 at -1.
    void Reset();

    Rect bounds;  // the area the generator watches
    int16_t spawnH, spawnV;
    int16_t kind;    // an action number or item kind: what it makes
    int8_t live;     // its objects alive
    int8_t maximum;  // most of its objects alive at once
    int8_t param;    // per kind (the boulder's direction)
    int8_t genByte1, genByte2, genByte3;
    int16_t timer;  // steps until the next spawn
    int16_t delay1, delay2, delay3;
    int32_t genLong1, genLong2;
    uint8_t active;  // in use
    int8_t genByte4, genByte5;
    void* data;  // per kind (a guard door passes it to the door it makes)
    int32_t genLong3, genLong4;
};

// The chopper pack's state, set and tested by the hero's chopper routines.
// The flight, the animation and the checkpoints know the bytes by their
// roles: fullPower (the engine lifts; 0 idles) -> chop1;  aloft (the pack is
// in the air, picking the propeller's row) -> chop2;  engineOn -> chop3;
// failing (the lean has started or the pack broke) -> chop4;  gasTimer
// (steps until the next unit of gas burns, or the pause before a sputter)
// -> chop6;  driftV (the vertical bob added to the flight) -> chop7;  stall
// (the bob's target in a sputter: 3, -3, then 0) -> chop8;  sputters (left
// before the engine stops) -> chop9;  checkpointStage (the next chopper
// checkpoint the flying hero can pass, 3 then 2) -> chop10.
struct ChopInfo {
    void Reset();

    int8_t chop1, chop2, chop3, chop4, chop5;
    int8_t broken;  // the pack is broken: it behaves as out of gas
    int8_t chop6, chop7, chop8, chop9, chop10;
};

// The fireplace of the room that has one: the strips of its picture that the
// heat ripple reads, masks and writes, and where it goes in the view.
struct Fireplace {
    // Not present, the counter 0, the ripple still.
    void Init();

    uint8_t present;  // the current level has the fireplace
    uint8_t count;    // cycles 0, 1, 2, 3 with the extras' steps
    Rect sourceRect;  // the strip the ripple reads
    Rect destRect;    // the fireplace's place in the view, set by the level's objects
    Rect maskRect;    // the ripple's mask strip
    Rect rippleRect;  // the strip the ripple writes
    Rect backRect;    // the back of the fireplace
    RippleInfo ripple;
};

// The three whipped slaves' heads: where the heads and their area lie (level
// pixels), the heads' frame and whether they show. Names by role:
// slaveFrame -> step;  slaveDir -> poseStep;  slavesOn -> shown;
// slaveState -> heroNear.
struct SlaveHeads {
    Rect heads[3];
    Rect area;  // 304 x 100
    uint8_t step;      // the heads' pose: a frame of slaveheadFRAME, 0 to 4
    int8_t poseStep;   // 1 or -1, the way the pose goes next
    uint8_t shown;
    int16_t heroNear;     // the hero is near the slaves
    uint8_t slaveDelay;   // steps the heads hold their pose (a whip's flinch)
    uint8_t headShake;    // the heads shake a warning
};

extern ChopInfo CHOP;
extern Fireplace FPLACE;
extern SlaveHeads SLAVES;
