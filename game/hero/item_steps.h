// The hero taking and handling things, one animation step at a time: a
// pick-up at his feet, standing or ducked, a bomb laid, a reach up to a wall
// fitting, and an orb, trophy or armour piece lifted off its stand or an orb
// set on a pedestal.
//
// The hero's fields by the names these steps give them: stepDir -> animDir;
// stepDelay -> base.actionCount; master (the object carried) -> attached;
// untargeted -> takingItem. The carried object's posH, posV are its centre
// in whole pixels.
#pragma once

// One step of the pick-ups, the bomb, the reach and the lift; any other
// action returns at once.
void HeroSteps_Items();
// After the turn into the scene: the orb, trophy or armour piece comes off
// its stand into the hero's hands (the stand is emptied) and the lift
// begins.
void StartObjectLift();
