// Writing layout files for the sample sheets: the frame entries' names and
// rectangles as the layout loader reads them, and a layout of plain cells
// for the sheets whose frames are simple boxes in a grid.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/core/frame_registry.h"
#include "platform/types.h"

class PlistTag;

// A dictionary of "Left", "Top", "Right" and "Bottom" under the key.
void SetRectKey(PlistTag* parent, const char* key, const Rect& r);
// The frame's name: the array's name with its indices, row then column for
// a two-dimensional array.
std::string FrameKey(const FrameArrayEntry& entry, int step);
// The entry of a frame, with the array's size on its first frame, its
// bounds, and its align points "0".."7" when given (else none).
PlistTag* AddFrameEntry(PlistTag* frames, const FrameArrayEntry& entry, int step, const Rect& bounds);
// Writes the root as a property list file; false when it cannot.
bool SaveLayoutFile(PlistTag& root, const std::string& path);

// A frame that does not fit the grid's cells, at its own place on the sheet.
struct OwnCell {
    int16_t action;
    int8_t step;
    Rect bounds;
    int8_t colour = -1;  // its art colour, -1: that of its place in the rows
};

// A sheet's frames as cells of one size, row after row from `origin`, for
// the actions firstAction to lastAction, each cell's feet (align point 0)
// at its bottom centre and its body (hot rectangle 0) the whole cell. A
// frame of `ownCells` keeps its place in the rows (its grid cell stays
// empty) but lies in its own cell.
struct GridLayout {
    const char* name;  // the layout's file name
    int16_t firstAction, lastAction;
    Point origin;
    int16_t cellWidth, cellHeight;
    int16_t columns;
    std::span<const OwnCell> ownCells = {};
    // The feet are align point 0, and this one too: Halvek's, as the
    // hero's, stand on point 6.
    int8_t floorPoint = 0;
    // The actions before this one lie only in their own cells (every frame
    // of theirs in ownCells) and take no place in the rows; 0: every action
    // of the layout takes its place.
    int16_t firstInRows = 0;
};
// The place in the rows of the layout's first frame: minus the number of
// frames before `firstInRows`, so that the frames from it on start at 0.
int FirstPlace(const GridLayout& layout);
// The cell of the n-th place in the rows of the layout.
Rect GridCell(const GridLayout& layout, int n);
// The cell of the frame `step` of `action`, the n-th of the layout.
Rect FrameCell(const GridLayout& layout, int16_t action, int step, int n);
// The art colour of the frame `step` of `action`, the n-th of the layout.
int FrameColour(const GridLayout& layout, int16_t action, int step, int n);
bool SaveGridLayout(const GridLayout& layout, const std::string& folder);
// Reads it back through the layout loader; every frame must sit in its cell.
void CheckGridLayout(const GridLayout& layout, const std::string& folder, std::string* problems);
