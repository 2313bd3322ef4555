// The enemy framework's steps that the game screen calls: the generators,
// the movement and animation dispatch over every enemy family
// (enemy_dispatch.h) and the hero's hit tests.
#pragma once

void AnimateEnemies();
void MoveEnemies();
void CheckGenerators();
void HeroCheckHits();
