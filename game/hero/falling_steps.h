// The animation's steps of a falling and of a wall-struck hero. For now a
// fall speeds up by 12 a step up to 48 and a hero lying on a floor stands,
// and a wall step stands him; the full steps replace them.
#pragma once

void HeroSteps_Fall();
void HeroSteps_Walls();
