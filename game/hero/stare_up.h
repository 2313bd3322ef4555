// The hero turns to face the player and looks up, and stays so: after the
// black knight's defeat and in the ending.
#pragma once

void HeroStareUp();
