// The enemy framework's steps that the game screen calls. Only the pests' and
// the extras' shares are built: the rest does nothing yet.
#pragma once

void AnimateEnemies();
void MoveEnemies();
void CheckGenerators();
void HeroCheckHits();
