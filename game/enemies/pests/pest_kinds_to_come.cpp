/*
 * Empty bodies that fill the kind table; a pest sent here stays unchanged.
 */
#include "game/enemies/pests/pest_kinds_to_come.h"

void MoveBat() {}
void MoveFlyer() {}
void MoveVultures() {}
void MoveBook() {}
void MovePlantPod() {}
void MoveBottle() {}
void AnimateBottle(SpriteVT&) {}
void OpenPlantPod(SpriteVT&) {}
void FlapFlyer(SpriteVT&) {}
