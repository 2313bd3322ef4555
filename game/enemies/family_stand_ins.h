// The movers and animators of the enemy families whose own code is not built
// yet, called by the enemy dispatch at their places. Each does nothing. Their
// own code replaces them: guards, guard doors and the big bird.
#pragma once

#include <cstdint>

void MoveGuards();
void AnimateGuards();
// The spawner of guard doors: nothing is made yet.
bool NewGuardDoor(int16_t h, int16_t v, int8_t generator);
// The big bird put back at its start: nothing yet.
void ResetBigBird();
