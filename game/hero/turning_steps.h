// The hero's turns toward the viewer (191) and into the scene (192), played
// forward or backward, and the start of whatever action the turn leads to:
// doors, ladders, tubes, the teleport, standing up again or giving up.
// Actions whose own steps are not in the game yet (the pull chain and the
// wall switch, the handbook, taking an orb, an item or a weapon) are entered
// and wait there.
#pragma once

// One animation step of the two turn actions.
void HeroSteps_Turn();
