// What hangs on the hero besides his body, once an animation step: the
// throwing arm swings through its throw and lets the projectile go at its
// third frame (at once from its second for a low aim), then returns to the
// aim. The chopper pack's engine and propeller come with the pack.
#pragma once

void AnimateHeroParts();
