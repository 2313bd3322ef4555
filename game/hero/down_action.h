// What down does for a hero over a way down: a standing or running hero
// over the top of a ladder turns and climbs onto it from above, or at a
// front door of the hedge maze turns to the viewer and walks out through
// it; a ducking or crawling hero over a floor hatch or a secret passage
// climbs down through it.
#pragma once

// Standing or running: the ladder top under his centre or one cell to his
// left. The caller has checked that the stairs and ladders may be used.
void ClimbOntoLadderFromAbove();
// Ducking or crawling, not already in a hatch or a boat: the hatch in the
// floor under him, then the secret passage under where he is.
void ClimbDownThroughFloor();
// Standing over a secret passage he ducks, so that down takes him into it.
void DuckOverSecretPassage();
// Standing or running: the hedge maze's front door or outer gate under him;
// he turns toward the viewer and walks out, one slice nearer the outside.
void WalkOutFrontDoor();
