// "Training Yard", left of "Corvin's House": the training's lessons in
// throwing, weapons, bombs and switches, on one screen open to the sky.
// The hero comes in at its right edge onto the right-hand ground, where
// vultures fly within their bounds (cell 75 hangs in their flight). A gap
// over water that needs a running jump parts it from the left-hand ground
// (a hero who falls in is brought out at his arrival). On that ground, from
// the right: the head of stairs (cell 227 beside it) leading down left into
// the cellar under it, where a bomb lies; a shovel leaning against a big
// tree (cell 187); a bomb wall (cell 186); behind it the shovel henchman
// (cell 182) with his own shovel before him and a lever on the left wall
// (cell 180). The lever lets down the rope of a winch beside the roof at
// the top left, where the teleport potion lies (cell 61). The ground is a
// landing's floor from the wall to the gap, so that a hero running from
// the bomb does not trip.
#pragma once

#include "castle_room_plans.h"

RoomPlan TrainingYard();
