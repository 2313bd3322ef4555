/*
 * Loads the strip and its alpha, then points backSCROLL at it. The strip's load comes first
 * because it is handed extra->stripRect, from which the scroll's source and destination are both
 * taken.
 */
#include "game/levels/maze_backdrop.h"

#include "engine/pixels/graphics_hooks.h"
#include "game/core/game_images.h"
#include "game/core/level_extra.h"
#include "game/core/level_name.h"
#include "game/core/work_pixmaps.h"
#include "game/view/scroll_layer.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr uint8_t kGiantTreeScenery = 3;
constexpr int16_t kStripWidth = 640, kStripDrop = 280;
}  // namespace

void LoadMazeBackdrop(LevelExtra* extra) {
    LoadImageRU3("Scenery/Maze", backStripPMAP, 0, 0, &extra->stripRect);
    LoadImageRU3("Scenery/Maze (alpha)", GetPixMapAlpha(backStripPMAP), 0, 0, nullptr);
    if (IsLevel("Hedge Maze")) {
        LoadImageRU3("Scenery/Giant Tree", forePMAP, 0, 0, nullptr);
        LoadImageRU3("Scenery/Giant Tree (alpha)", GetPixMapAlpha(forePMAP), 0, 0, nullptr);
    }
    extra->sceneryKind = kGiantTreeScenery;
    extra->stripLoaded = 0;
    backSCROLL.sourceBounds = extra->stripRect;
    Rect destination = extra->stripRect;
    // The destination keeps the strip's top, bottom and left but is 640 pixels wide whatever the
    // strip's own width, so source and destination widths may differ.
    destination.right = int16_t(destination.left + kStripWidth);
    OffsetRect(&destination, 0, kStripDrop);
    backSCROLL.destination = destination;
    backSCROLL.Init(0);
}
