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
struct ChopInfo {
    void Reset();

    int8_t chop1, chop2, chop3, chop4, chop5, chop6, chop7, chop8, chop9, chop10, chop11;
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
// pixels), the heads' frame and whether they show.
struct SlaveHeads {
    Rect heads[3];
    Rect area;  // 304 x 100
    uint8_t step;      // the heads' pose: a frame of slaveheadFRAME, 0 to 4
    int8_t poseStep;   // 1 or -1, the way the pose goes next
    uint8_t shown;
    int16_t heroNear;     // the hero is near the slaves
    uint8_t slaveDelay;   // steps the heads hold their pose (a whip's flinch)
};

extern ChopInfo CHOP;
extern Fireplace FPLACE;
extern SlaveHeads SLAVES;
