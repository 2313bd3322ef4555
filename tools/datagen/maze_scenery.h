// The hedge maze's backdrop: "Scenery/Maze", a strip of hedge tops that
// wraps without a seam, and "Scenery/Giant Tree", the distant tree's four
// frames from far (0) to near (3), with its layout "Giant Tree".
#pragma once

#include "layout_files.h"
#include "plain_art.h"

// The tree's frames: four cells of 160 x 480 side by side.
extern const GridLayout kGiantTreeLayout;

void PaintMazeStrip(Canvas& canvas);
void PaintGiantTree(Canvas& canvas);
