// The hero's turns toward the viewer (191) and into the scene (192), played
// forward or backward, and the start of whatever action the turn leads to:
// doors, ladders, tubes, the teleport, standing up again or giving up, the
// handbook, the pull chain and the wall switch, and taking an orb, an item
// or a weapon, whose own steps then carry on.
#pragma once

// One animation step of the two turn actions.
void HeroSteps_Turn();
