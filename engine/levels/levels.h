// The level model's list of levels.
#pragma once

// Re-reads the pixel base addresses that the levels and their piece sets
// cache, after the pixel maps are locked again. The level model does not
// cache any yet, so there is nothing to re-read.
void RealignLevels();
