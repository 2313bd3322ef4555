// The black knight's sheet "Enemies/Black Knight" and its layout "Black
// Knight", which holds every frame array from 0 to 31: the chandelier, the
// knight seated with his head and drumming fingers, his reaches, drink and
// throws, his walk, guard, knife throw, hit, lunge, shake, jump, stand and
// laugh, the mug, knife, burning face, alert mark and the throne's top.
#pragma once

#include <string>

#include "hero_poses.h"

void PaintBlackKnightSheet(Canvas& canvas);
bool SaveBlackKnightLayout(const std::string& layoutsFolder);
// Reads it back through the layout loader: every frame in its box with its
// align points and hot rectangles.
void CheckBlackKnightLayout(const std::string& layoutsFolder, std::string* problems);
