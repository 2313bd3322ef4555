// Rats (kind 2): they walk the floors by their speed, squeak, climb down
// ropes after passing their chosen number, and slide and fall.
#pragma once

// One step of the current rat; a rat being splatted is left alone.
void MoveRats();
