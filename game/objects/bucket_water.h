// The body of water falling out of the tipped bucket (WATER): four frames,
// then the pouring column that the spells' pass grows to the floor.
#pragma once

// One step of the falling water; at its last frame it starts the column.
void AnimateWater();
