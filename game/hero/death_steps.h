// The animation's steps of a dying hero: lying dead after a deadly landing,
// hanging from the swinging blade, the shock's flicker and the burn, the
// skeleton that falls apart and ends the life, and the henchman's blow he
// stands up from.
#pragma once

void HeroSteps_Death();
