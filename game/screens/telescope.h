// The view through the telescope at night: a circle of stars with a planet
// drifting left and, after a while, a little ship crossing, in the dark
// around it. A modal scene of its own at 60 ticks a second; any input, or
// 500 ticks, fades it out, and the game's picture comes back.
#pragma once

void LookTelescope();

// The ticks after which the view ends by itself.
constexpr int kTelescopeTicks = 500;
