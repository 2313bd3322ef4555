// The enemy framework's steps that the game screen calls. Only the extras'
// share is built: the rest does nothing yet.
#pragma once

void AnimateEnemies();
void MoveEnemies();
void CheckGenerators();
