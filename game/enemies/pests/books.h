// Books on a shelf: while the hero is in the zone below one it may start to
// shake, then it falls (the hero's hit test makes a falling book hurt him),
// lands with a thump and fades away.
#pragma once

// One step of the book under the cursor pestNum.
void MoveBook();
