// The enemies' flying projectiles and acid, all in the pool FIRE: aimed
// fireballs and eye fire, stoneballs, the rocks mutants throw, acid drops
// and the puddles they leave.
//
// FIRE fields by their names here: hPos, vPos -> posH, posV;  hSpeed,
// vSpeed -> speedH, speedV;  angle -> longK;  flightSpeed (the distance a
// move along the angle) -> byteV;  kind (-1 aimed, 1 stops over the hero)
// -> byteJ;  bounceSpeed (a rock's gravity, a float) -> real2;  option
// (heavier gravity) -> byteK;  timer2 (a rock's wait, the frames' pace) ->
// shortB;  count (a puddle's life) -> shortG;  toggle -> byteQ;  master ->
// attached.
#pragma once

// One game step of every object of FIRE, the last slot first.
void MoveFireballs();
