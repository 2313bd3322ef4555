// The machinery drawn as turning quads (free sprites): the two swinging
// ropes, the swinging blade, the catapult with its bowl, the chandelier,
// the black knight's throne (the chandelier's free sprite) and the wreck of
// the hero's chopper pack. Angles are degrees; 90 hangs straight down.
//
// Fields of FreeSprite by their roles (free_sprite.h holds the map):
// speed -> flag1, hSpeed, vSpeed -> flag2, flag3, direction -> flag5,
// stage -> flag6, timer -> flag7, tilt -> flag8, flag -> flag9, stopping ->
// flag10, landed -> flag12, floorOffset -> value2, spin -> angleSpeed.
#pragma once

#include <cstdint>

#include "platform/types.h"

class FreeSprite;

// One step of all of it, in this order: the ropes (1, then 0), the
// catapult, the blade, the chandelier or throne, the chopper. Also run once
// when a room's machinery is placed, so it is turned before it is drawn.
void MoveRopes();
// One swing of the rope: fast near the bottom, slow out at 35 and 145
// degrees, where it holds a step.
void MoveSprite_Rope(FreeSprite* rope);

// The catapult: loaded (the hero in the bowl shudders six steps), firing
// (the arm swings back 10 degrees a step) and launching the hero at 315
// degrees, up and left at a speed of 1.5 times the wind plus 4.
void MoveCatapult();
// The bowl on the tip of the arm, turned with it.
void AlignCatapultBowl();

// The blade swings between 52 and 128 degrees; once stopping is set it
// slows and comes to rest near 128.
// It keeps the blade's hitRect under its edge, where it cuts.
void MoveSwingBlade();

// The chandelier's step: a damped pendulum that creaks once a swing,
// shakes when a switch is worked and falls on the second shake.
void MoveChandelier();
// The chandelier (not the throne) hangs from its mount, not yet let fall:
// a jumping hero can take hold of it.
bool ChandelierHangs();
// A switch shakes the chandelier: 4 steps the first time, 15 the second,
// after which it falls.
void ChandelierShake();
void ChandelierFall();
// The fallen chandelier lands over r (level coordinates): a wreck to stand
// on, candles on it and a sword flying off.
void ChandelierCrash(Rect r);

// The throne's step: each hit rocks it; the fifth brings it down.
void MoveThrone();

// The chopper pack's step: it tumbles and falls until it crashes, sinks in
// swamp water, is caught in trees or leaves the level; a wreck burns.
void MoveChopper();
// The chopper crashes at the level point (h, v) and burns, its bomb going
// off; the hero goes down with it when he still flew it. Nothing for a
// wreck that already burns.
void CrashChopper(int16_t h, int16_t v);
