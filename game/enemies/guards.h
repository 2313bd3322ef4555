// The guards of a room: crossbowmen made one by one from their markers, or
// let out of guard doors by a guard generator that keeps some alive. They
// patrol their floor, raise the crossbow when the hero comes level and shoot
// (guard_steps.h); their doors and arrows are guard_doors.h and
// guard_arrows.h. GUARD, GDOOR and ARROW share the cursor guardNum: slot i
// of each belongs to guard i. Their roles in the general storage are named
// in henchmen/henchman_roles.h.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "platform/types.h"

constexpr uint8_t kNoGuardGenerator = 255;

// A guard standing with his bottom centre at (h, v), settled onto the floor
// below, facing the level's centre, or away from the hero when the hero is
// within 63 pixels of his height. Linked to the generator (255 none; its live
// count grows), in the black knight's colours when asked. Nonzero with
// guardNum on him; 0 when all guards are in play.
uint8_t NewGuard(int16_t h, int16_t v, uint8_t generator, uint8_t blackKnightGuard);
// Markers 268 and 1030 (black knight's guards): a guard generator at the
// level's edges or where the cell's "Generator" gives a count for the
// skill (a count of 0 makes nothing), otherwise a single guard. The
// generator counts the guards alive from its spawn point.
void ActivateGuard(const Rect& cell, int32_t index, uint16_t piece, uint8_t blackKnightGuard);
// The crossbow arm (part 0) of the guard under guardNum follows his body:
// 32 by 32 before his chest, swaying with the walk.
void SetGuardArmPosition();
// The guard (the one under guardNum) turns round, his arm with him.
void TurnGuard(SpriteVT& guard);
// Settles the sprite down onto the floor below its bottom centre, never past
// the level's bottom.
void SettleOnFloor(SpriteVT& sprite);

