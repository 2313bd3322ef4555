// The column of water poured from the tipped bucket (SPEC, pourwater): it
// grows down to the first floor or dragon, lingers a few steps and ends. A
// dragon it lands on falls asleep.
//
// The column's fields: count (steps it lingers once stopped; also the
// segments its drawer stacks) -> shortD;  stage -> byteR;  growing ->
// byteT;  timer3 (steps before a floor can stop it) -> shortC;  doused ->
// byteS.  The dragon's: sleep time (timer3) -> shortD;  doused -> byteO;
// sleepMark -> byteV;  ready -> byteP.
#pragma once

// One step of every pouring column, from the top slot of SPEC down.
void AnimatePouredWater();
