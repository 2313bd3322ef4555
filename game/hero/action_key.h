// The action key: what the hero does when the player presses action while
// he stands, runs, ducks, crawls, holds a weapon or holds the shield. One
// list of cases, tried in a fixed order against his state and the pieces and
// objects around him; the first that applies starts, once per press. Most
// place him before the thing and start a turn, leaving the next action, the
// target cell, piece or object and a state code for the animation to carry
// out when the turn ends.
#pragma once

// Once per game step, at the end of the hero's input routine. The action
// input is read first on every call, pressed or not (one bit of a replay).
void HeroActions_();
