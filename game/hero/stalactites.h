// Falling stalactites: a stalactite hangs until its delay runs out, shaking
// through its last 20 steps, then falls 4, 8, ... up to 24 pixels a step in
// slices of 8, and shatters on a lift or a floor, or splashes into water. A
// platform it shatters on loses a hit and breaks at none; a floating log
// splashes and sinks a little.
#pragma once

// One game step of every stalactite.
void MoveStalactites();
