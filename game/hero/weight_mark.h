// The weight-trap mark of the right-hand key hooks, laid on the floor: a
// hero who steps onto it while the room's coin made those hooks traps sets
// off the weight hanging over it.
#pragma once

// Tested by the motion step once the hero has moved: the cell his floor
// point lies in.
void HeroOnWeightMark();
