// The frames of the rotating objects and their companions, each with eight
// align points, in the layouts of their sheets: "Special Stuff" (the rope,
// the swinging blade, the catapult's arm and bowl, the rope winch and its
// hook, with small boxes for the other special objects from the flag to the
// leaf: traps, the boat, weapons, debris, doors, treasure) and "Torches"
// (the candle and torch flames); and the henchmen's figures, with a shirt
// in the colours their colour tables replace: "Rock Henchman", "Shovel
// Henchman" and "Brewery Henchman".
#pragma once

#include <string>

#include "hero_poses.h"

// The art of the objects on their sheets, each frame a framed box.
void PaintSpecialStuffObjects(Canvas& canvas);
void PaintTorchObjects(Canvas& canvas);
void PaintRockHenchman(Canvas& canvas);
void PaintShovelHenchman(Canvas& canvas);
void PaintBreweryHenchman(Canvas& canvas);

// The layouts in "Resources/Layouts" of the data folder.
bool SaveObjectLayouts(const std::string& layoutsFolder);
// Reads them back through the layout loader: every frame in its box with
// its align points.
void CheckObjectLayouts(const std::string& layoutsFolder, std::string* problems);
