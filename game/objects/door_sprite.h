// The door sprite DOOR: the one door, square door, gate, side gate, moon
// gate, secret door or drawbridge that is moving. At rest these objects are
// level pieces; a start routine clears their pieces and starts DOOR, and the
// kind's step writes the pieces of the new state when the motion ends. Only
// one of them moves at a time: every start does nothing while DOOR is on.
// AnimateDoor also steps the lock's bolt (BOLT) and the barrier (BARRIER)
// and ends with the bosses' animation.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"
#include "platform/types.h"

// Once a tick from the animation loops: the bolt, the door-like object that
// moves, the barrier, then the bosses.
void AnimateDoor();

// Starts DOOR on frame `step` of `action`: reset, its old action kept as
// prevAction, parts off, its rectangle the frame's size centred on (h, v),
// and on.
void StartDoor(int16_t action, int8_t step, int16_t h, int16_t v);

// The cell's piece in a layer; 0 for a cell outside the level.
uint16_t PieceOf(int8_t layer, int32_t cell);
// Writes and redraws a piece; a cell outside the level is skipped.
void PutPiece(int8_t layer, int32_t cell, uint16_t piece);
// The cell's rectangle in level pixels.
Rect CellRect(int32_t cell);

// The vertical motion shared by gates and side gates, one tick: rising
// (eases off within 36 pixels of the closed top) or falling. True on the
// tick the motion ends; the caller then writes the new pieces and DOOR goes
// idle. The fall plays "Doors/Gate Open" on its first tick and "Doors/Gate
// Close" on its last.
bool GateRises(SpriteVT& door);
bool GateFalls(SpriteVT& door);

// The steps of the kinds, one tick each, after the door's wait.
void DoorStep();        // doors and square doors
void GateStep();        // gates
void SideGateStep();    // side gates
void MoonGateStep();    // moon gates
void SecretDoorStep();  // secret doors
void BoltStep();        // the lock's bolt, first in every tick
void BarrierStep();     // the barrier, after the door
