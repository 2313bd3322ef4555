// "Training Yard", left of "Corvin's House": the training's lessons in
// throwing, weapons, bombs and switches, on one screen open to the sky.
// The hero comes in at its right edge onto the right-hand ground, where
// vultures fly within their bounds (cell 75 hangs in their flight). A gap
// over water that needs a running jump parts it from the left-hand ground
// (a hero who falls in is brought out at his arrival). On that ground, from
// the right: the head of stairs (cell 208; the lesson's arrow hangs from
// cell 227 under it) leading down left into the cellar under it, where a
// bomb lies; a shovel leaning against a big tree (cell 187); a bomb wall
// (its foot in cell 186); behind it the shovel henchman (cell 182) with his
// own shovel before him and a lever on the left wall (cell 161, its arrow
// hanging from cell 180). The lever lets down the rope of a winch beside
// the roof at the top left, where the teleport potion lies (cell 61). The
// ground is a landing's floor from the wall to the gap, so that a hero
// running from the bomb does not trip. It lies high enough for the bomb
// lesson, which lets the bomb be laid only with the hero's feet at most
// at 350 and his centre at most at 250: his feet are at 324 by the wall,
// and down in the cellar at 416 he cannot lay it.
#pragma once

#include "castle_room_plans.h"

RoomPlan TrainingYard();
