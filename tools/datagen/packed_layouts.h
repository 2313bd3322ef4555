// The sheets of the room's objects as packed layouts: "Enemies" (the
// enemies, bosses and their missiles, actions 78 to 154) and "Other Stuff"
// (switches, doors, splashes, bombs, traps, lifts, items and the other
// objects, actions 237 to 282). Each action's frames lie side by side, in
// rows filled from the top of the layout's area; every frame is a box in
// its family's hue with its frame index as pips along its top, align point
// 0 at its top centre and hot rectangle 0 the whole box. Actions without
// a size of their own are 16 x 16.
#pragma once

#include <string>

#include "hero_poses.h"

void PaintEnemyFrames(Canvas& canvas);
// Where frame `step` of the action lies on "Enemies"; empty when it is not
// there.
Rect EnemyFrameBox(int16_t action, int step);
void PaintOtherStuffFrames(Canvas& canvas);
// The barrier's picture on "Other Stuff", whose brightness the barrier
// drawer raises from black.
void PaintBarrier(Canvas& canvas);
// The gate's mask picture: a frame around a see-through doorway, where the
// gate shows.
void PaintDoorMask(Canvas& canvas);

// Both layouts in "Resources/Layouts"; false when one cannot be written.
bool SavePackedLayouts(const std::string& layoutsFolder);
// Reads them back through the layout loader: every frame in its box.
void CheckPackedLayouts(const std::string& layoutsFolder, std::string* problems);
