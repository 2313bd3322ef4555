// The enemy framework's steps that the game screen calls: the generators
// and the movement and animation dispatch over every enemy family
// (enemy_dispatch.h).
#pragma once

void AnimateEnemies();
void MoveEnemies();
void CheckGenerators();
