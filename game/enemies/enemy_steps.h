// The enemy framework's steps that the game screen calls. Not built yet:
// each does nothing.
#pragma once

void AnimateEnemies();
void MoveEnemies();
void CheckGenerators();
void HeroCheckHits();
