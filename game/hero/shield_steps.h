// The hero with the magic shield, one animation step at a time: taking it
// out of its case or putting it back, standing with it, holding it up at
// night (where lightning may charge it), and the glowing shield pose that the
// shield power gives while the action key is held.
//
// The hero's fields by the names these steps give them: stepDir -> animDir;
// bright -> level; untargeted -> takingItem; beltPush -> pushH;
// shieldCount -> shieldHoldTimer.
#pragma once

void HeroSteps_Shield();
