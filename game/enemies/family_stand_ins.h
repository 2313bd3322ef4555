// The movers and animators of the enemy families whose own code is not built
// yet, called by the enemy dispatch at their places. Each does nothing. Their
// own code replaces them: bosses, guards, guard doors, the gargoyle and the
// big bird.
#pragma once

#include <cstdint>

class SpriteVT;

void MoveBosses();
void MoveGuards();
void AnimateGuards();
// The spawner of guard doors: nothing is made yet.
bool NewGuardDoor(int16_t h, int16_t v, int8_t generator);
// The gargoyle and the big bird put back at their starts: nothing yet.
void ResetGargoyle();
void ResetBigBird();
