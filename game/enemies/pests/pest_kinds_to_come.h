// The steps of the pest kinds whose behaviour is still to come: bats,
// mosquitoes and birds, books, plant pods, bottles and vultures. Until then
// they keep still and keep their frame.
#pragma once

void MoveBat();
void MoveFlyer();  // mosquitoes and birds
void MoveVultures();
void MoveBook();
void MovePlantPod();
void MoveBottle();

class SpriteVT;

void AnimateBottle(SpriteVT& bottle);
void OpenPlantPod(SpriteVT& pod);
void FlapFlyer(SpriteVT& flyer);
