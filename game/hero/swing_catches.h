// What a jumping or falling hero takes hold of as the motion step carries
// him: a swinging rope or the chandelier caught with his hands in a jump,
// and the catapult's bowl he drops into; and his pose while he hangs on
// the swing.
#pragma once

// Each stretch of the horizontal pass. True when he took hold of a rope or
// the chandelier: his speeds are 0 and the pass's travel ends.
bool HeroCatchSwing();
// The swing he holds is the chandelier.
bool HangsOnChandelier();
// Each stretch of the vertical pass, after the haystack. True when he came
// down into the bowl: he sits in it, the catapult rocks, and the pass ends.
bool HeroIntoCatapultBowl();
// The animation step while he hangs on a rope or the chandelier: the frame
// follows the swing's tilt and turn and whether it swings his way.
void StepSwing();
