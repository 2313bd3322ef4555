/*
 * Turns a grid description into a property list of frames and checks it by loading it again.
 * Saving and checking walk the actions in the same order, counting a running place n, and both ask
 * FrameCell for the rectangle, so they agree on where a frame lies. The smaller helpers build
 * single entries and can serve layouts that are not grids. The check reads the saved file, so
 * saving has to come first.
 */
#include "layout_files.h"

#include <cstdio>
#include <string>

#include "engine/data/plist_tag.h"
#include "engine/sprites/layout.h"
#include "engine/text/strings.h"

void SetRectKey(PlistTag* parent, const char* key, const Rect& r) {
    PlistTag* dict = parent->NewDictionary(key);
    dict->SetShort("Left", r.left);
    dict->SetShort("Top", r.top);
    dict->SetShort("Right", r.right);
    dict->SetShort("Bottom", r.bottom);
}

// With 12 frames in 3 rows there are 4 columns, so step 6 becomes "[1][2]". The count must divide
// evenly by the rows for the indices to stay within the array.
std::string FrameKey(const FrameArrayEntry& entry, int step) {
    if (entry.rows == 1) return std::string(entry.name) + "[" + std::to_string(step) + "]";
    const int columns = entry.count / entry.rows;
    return std::string(entry.name) + "[" + std::to_string(step / columns) + "][" +
           std::to_string(step % columns) + "]";
}

PlistTag* AddFrameEntry(PlistTag* frames, const FrameArrayEntry& entry, int step, const Rect& bounds) {
    PlistTag* frame = frames->NewDictionary(FrameKey(entry, step).c_str());
    // The array's sizes go on its first frame alone, and each must fit in a signed byte, 127 at
    // most.
    if (step == 0) {
        frame->SetBoolean("First In Array", 1);
        frame->SetChar("Array Size 0", int8_t(entry.rows == 1 ? entry.count : entry.rows));
        if (entry.rows != 1) frame->SetChar("Array Size 1", int8_t(entry.count / entry.rows));
    }
    SetRectKey(frame, "Bounds", bounds);
    return frame;
}

// Empties the root whether or not the writing worked, so entry pointers taken from it must not be
// used afterwards.
bool SaveLayoutFile(PlistTag& root, const std::string& path) {
    FILE* stream = std::fopen(path.c_str(), "wb");
    const bool saved = stream && root.SaveFile(stream) == 0;
    if (stream) std::fclose(stream);
    root.DeleteChildren();
    return saved;
}

namespace {

// Bottom is exclusive, hence the - 1 to reach the last row inside the cell. A point takes v first:
// a cell 40 wide and 48 high at 0, 0 has its feet at v 47, h 20.
Point Feet(const Rect& cell) {
    return Point{int16_t(cell.bottom - 1), int16_t((cell.left + cell.right) / 2)};
}

}  // namespace

// Leading actions of 3 and 5 frames give -8, and the count reaches 0 just as firstInRows begins.
// With firstInRows at 0 the loop does not run.
int FirstPlace(const GridLayout& layout) {
    int place = 0;
    for (int16_t action = layout.firstAction; action < layout.firstInRows; action++)
        place -= kFrameArrays[action].count;
    return place;
}

// In 10 columns, place 23 is column 3 of row 2. A negative place would land left of or above the
// origin, which is why such frames need an own cell.
Rect GridCell(const GridLayout& layout, int n) {
    const int16_t left = int16_t(layout.origin.h + n % layout.columns * layout.cellWidth);
    const int16_t top = int16_t(layout.origin.v + n / layout.columns * layout.cellHeight);
    return Rect{top, left, int16_t(top + layout.cellHeight), int16_t(left + layout.cellWidth)};
}

Rect FrameCell(const GridLayout& layout, int16_t action, int step, int n) {
    for (const OwnCell& own : layout.ownCells)
        if (own.action == action && own.step == step) return own.bounds;
    return GridCell(layout, n);
}

// An own cell with colour -1 falls through to n, so moving a frame off the grid leaves its colour
// unchanged.
int FrameColour(const GridLayout& layout, int16_t action, int step, int n) {
    for (const OwnCell& own : layout.ownCells)
        if (own.action == action && own.step == step && own.colour >= 0) return own.colour;
    return n;
}

bool SaveGridLayout(const GridLayout& layout, const std::string& folder) {
    PlistTag root;
    PlistTag* frames = root.NewDictionary("Frames");
    int n = FirstPlace(layout);
    for (int16_t action = layout.firstAction; action <= layout.lastAction; action++) {
        const FrameArrayEntry& entry = kFrameArrays[action];
        // n advances for frames with own cells too, which keeps the later frames in their places.
        for (int step = 0; step < entry.count; step++, n++) {
            const Rect cell = FrameCell(layout, action, step, n);
            PlistTag* frame = AddFrameEntry(frames, entry, step, cell);
            PlistTag* align = frame->NewDictionary("Align Points");
            align->SetPoint("0", Feet(cell));
            // When floorPoint is 0 this names the same key with the same value as the line above.
            align->SetPoint(std::to_string(layout.floorPoint).c_str(), Feet(cell));
            SetRectKey(frame->NewDictionary("Hot Rects"), "0", cell);
        }
    }
    return SaveLayoutFile(root, folder + "/" + layout.name + ".plist");
}

void CheckGridLayout(const GridLayout& layout, const std::string& folder, std::string* problems) {
    Layout read;
    CToPStr(layout.name, read.name);
    const FSRef location{folder};
    if (!LoadLayout_PLIST(&read, nullptr, 0, &location)) {
        *problems += std::string("the layout \"") + layout.name + "\" does not load\n";
        // Without a loaded layout, frameLIST would not hold this layout's frames, so comparing
        // them would mean nothing.
        return;
    }
    int n = FirstPlace(layout);
    for (int16_t action = layout.firstAction; action <= layout.lastAction; action++) {
        const FrameArrayEntry& entry = kFrameArrays[action];
        for (int step = 0; step < entry.count; step++, n++) {
            const Rect cell = FrameCell(layout, action, step, n);
            const Frame& frame = frameLIST[action][step];
            if (!(frame.rect == cell) || !(frame.AlignPoint(0) == Feet(cell)))
                *problems += "frame " + std::to_string(step) + " of " + entry.name + " (layout \"" +
                             layout.name + "\") did not load\n";
        }
    }
}
