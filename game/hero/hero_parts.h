// What hangs on the hero besides his body, once an animation step: the
// throwing arm swings through its throw and lets the projectile go at its
// third frame (at once from its second for a low aim), then returns to the
// aim. Then the chopper pack's engine (chopper_engine.h).
#pragma once

void AnimateHeroParts();
