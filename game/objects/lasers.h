// The laser beams of the LASER pool and their firing sequence laserTIMER:
// one beam fires every `spacing` + 1 steps in the order of the level's
// parameters, a pass ending with a pause of `cycleDelay` + 1 steps. A fired
// beam starts at its emitter, grows across the room to a far-side piece,
// shrinks from the emitter side and goes off.
//
// A beam's roles, as trap_roles.h names them: cell, piece, count, reverse
// (0 growing, 1 shrinking), brightness and growth (the pixels of a move).
#pragma once

// One step of the sequence and of every beam.
void MoveLasers();
