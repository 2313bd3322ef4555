// The enemies' flying projectiles and acid, all in the pool FIRE: aimed
// fireballs and eye fire, stoneballs, the rocks mutants throw, acid drops
// and the puddles they leave.
//
// FIRE fields by their names here: hPos, vPos -> posH, posV;  hSpeed,
// vSpeed -> speedH, speedV;  master -> attached.  Its roles: angle;  radius
// (effect::Radius: the distance a move along the angle);  kind (-1 aimed, 1
// stops over the hero);  fallAccel (effect::FallAccel: a rock's gravity, a
// float);  option (heavier gravity);  timer2 (a rock's wait, the frames'
// pace);  count (a puddle's life);  toggle.
#pragma once

// One game step of every object of FIRE, the last slot first.
void MoveFireballs();
