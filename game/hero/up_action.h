// What the hero does when the player presses up: a standing or running hero
// looks, in a fixed order, for an exit or door to walk into, a tube of the
// laboratory, stairs going up and the foot of a ladder; a hero on stairs, a
// ladder or a rope goes on climbing or turns about.
#pragma once

// Sets upKey first, even while the training keeps up switched off.
void HeroActionUp();
