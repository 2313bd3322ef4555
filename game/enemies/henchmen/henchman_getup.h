// A henchman knocked down by the hero's morning star gets up with his
// weapon and full health.
#pragma once

class Henchman;

// One step of getting up (henchgetupFRAME): five frames, then standing with
// health 100 and a rest of 30 steps; a held whip rises with him.
void HenchGetUp(Henchman& hench);
