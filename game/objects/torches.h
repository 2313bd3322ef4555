// The flames of the torches on the walls.
#pragma once

// Every lit torch past its start delay shows its next flame frame: 0, 1, 2,
// 3 and round again.
void AnimateTorches();
