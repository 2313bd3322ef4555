// The column of water poured from the tipped bucket (SPEC, pourwater): it
// grows down to the first floor or dragon, lingers a few steps and ends. A
// dragon it lands on falls asleep.
//
// The column's roles: lingerCount (effect::LingerCount: steps it lingers
// once stopped; also the segments its drawer stacks), stage
// (effect::Stage), growing (effect::Growing), timer3 (effect::Timer3: steps
// before a floor can stop it) and doused (effect::Doused). The dragon's: its
// sleep time (boss::TimerD), doused (boss::StateP), still falling asleep
// (boss::StateR) and ready (boss::Alive).
#pragma once

// One step of every pouring column, from the top slot of SPEC down.
void AnimatePouredWater();
