// The movers and animators of the enemy families whose own code is not built
// yet, called by the enemy dispatch at their places. Each does nothing, except
// MoveBrooms, which moves the short-lived extras by their speeds as the broom
// mover does at its end. Their own code replaces them: bosses, crows, guards,
// henchmen, hopping buckets, brooms, wall eyes, vultures, guard
// doors, the gargoyle and the big bird.
#pragma once

#include <cstdint>

class SpriteVT;

void MoveBosses();
void MoveCrows();
void MoveGuards();
void MoveHenchmen();
void MoveBuckets();
void MoveBrooms();
void MoveEyes();
void AnimateGuards();
void AnimateHenchmen();
void AnimateCrows();
void AnimateVultures();
// The spawner of guard doors: nothing is made yet.
bool NewGuardDoor(int16_t h, int16_t v, int8_t generator);
// Schedules the return of the vulture PEST[pestNum].
void SetVultureDelay(SpriteVT& vulture);
// The gargoyle and the big bird put back at their starts: nothing yet.
void ResetGargoyle();
void ResetBigBird();
// One animation step of the wall eye EYE[eyeNum].
void AnimateEye(SpriteVT& eye);
