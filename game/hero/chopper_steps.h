// The hero's animation step for the chopper pack's actions (chopget to
// choplean): strapping the pack on and off its hook, standing and lifting
// off, turning, flying, falling and leaning. Any other action: nothing.
#pragma once

void HeroSteps_Chopper();
