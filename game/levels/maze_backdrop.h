// The backdrop of a room holding the maze-backdrop stamp (5575): the strip
// of hedge tops behind it, 280 pixels down and scrolled by the sky drawing,
// and in "Hedge Maze" the distant giant tree's pictures.
#pragma once

class LevelExtra;

void LoadMazeBackdrop(LevelExtra* extra);
