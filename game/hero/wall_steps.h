// The animation's steps of a hero who ran into something: the hard hit and
// the bump against a wall, the head bump under a low ceiling, the blow to
// the head, and the roll off a belt's end. They end in dizziness, a fall,
// the duck again, or death.
#pragma once

void HeroSteps_Walls();
