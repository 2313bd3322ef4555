// What the end of each game step settles of the hero for the frames drawn
// after it and for the next step: the spell ring passing over him placed at
// his middle, sized for perspective, his eyes following it; the dizzy
// stars put out once he is neither dizzy nor shaking; the held weapon
// aligned again while he runs with it raised. The game reads all of it, so
// the step decides it however often its frames are drawn.
#pragma once

void SettleHeroAfterStep();
// The wizard's or the witch's ring passes over the hero, who stands turned
// toward the viewer.
bool RingPassesOverHero();
