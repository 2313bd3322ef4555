// The chopper pack's engine, once an animation step while the pack is worn:
// the engine's note and the propeller, the gas burning (every 25 steps at
// full power, 90 idling), the sputters once the gas is gone or the pack
// broke, and the failure countdown that leans the hero forward and lets
// him fall with the pack.
#pragma once

void AnimateChopperEngine();
