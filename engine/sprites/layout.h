// Layouts: the files that give the frames of one sprite sheet their geometry,
// and the loader that reads them into the game's registered frame arrays.
//
// A layout file is a property list named after the layout, in the folder
// "Layouts" of the application's resources, found under its own name or with
// ".plist" appended. Its root holds one key, "Frames": a dictionary with one
// entry per frame, in the order the frames are filled. An entry's key is the
// frame's name; its value a dictionary:
//
//   "First In Array"   boolean, true on the first frame of each frame array
//   "Array Size 0".."Array Size 2"
//                      first frame only: the array's dimensions (absent = 0)
//   "Bounds"           rectangle: the frame's source rectangle on the sheet
//   "Align Points"     dictionary "0".."7" of points; a missing key is (0, 0)
//   "Hot Rects"        dictionary "0".."n-1" of rectangles (n at most 127)
//   "Hot Points"       dictionary "0".."n-1" of points (n at most 127)
//
// Rectangles are dictionaries of "Left", "Top", "Right", "Bottom", points of
// "H" and "V", all in sheet pixels. The first frame of an array may carry any
// name; the others are named after it: its name cut before the first "["
// (the base), then "[i]", "[j]" and "[k]" for each dimension that is not 0.
//
// Binding: the base of the file's first entry names a registered array; the
// file's arrays fill that array and the ones registered after it, one per
// "First In Array" entry. Every filled frame takes the given sheet and its
// alpha companion as its mask.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/sprites/frame.h"
#include "platform/files.h"
#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

// The loader's list of the frames it has filled, oldest first. Frames that
// had no registered frame under the cursor are made fresh and belong to the
// layout: they go when it goes.
class Layout {
public:
    Layout() = default;
    ~Layout();
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    // Adds the frame under the cursor (moving the cursor on to the next Frame
    // in memory), or, without one, a fresh frame after the alert "BAD:
    // creating new frame!". Its rectangle comes from `rect` when given, its
    // name from `frameName`; its align points become 8 times (-1, -1).
    Frame* NewFrame(const Rect* rect, ConstStringPtr frameName, Frame** cursor);

    // Adds the further frames of the array whose first frame is given, named
    // by their indices, the last index changing fastest: frame (i, j, k) is
    // k + D3 x (j + D2 x i) places after the first (a dimension of 0 counts
    // as 1). The array holds at most `capacity` frames, the first included:
    // the rest are not made.
    void CreateFrameArray(Frame* first, Frame** cursor, int32_t capacity);

    Str31 name{};
    int16_t frameCount = 0;
    Frame* firstFrame = nullptr;
    Frame* lastFrame = nullptr;

private:
    std::vector<Frame*> freshFrames;
};

// Set once InitLayouts has run.
extern uint8_t layoutsInited;
// The index of the registered array that the loader fills next.
extern int16_t curMaster;

// Once only: hands the engine the game's frame registry (the table of the
// first frames of its arrays, by action number) and its count of registered
// arrays, through the application record.
void InitLayouts(Frame** frameList, int16_t* frameCount);

// Reads the layout file into the registry: true when it was read, false when
// there is no layout, no file or no property list in it. `folder` names the
// folder to read from; none means the application's "Layouts" folder. A
// first entry that names no registered array gives the alert "LoadLayout()
// failed.  The starting frame could not be located in frameLIST: " + name +
// "." and binds nothing of the file to the registry.
bool LoadLayout_PLIST(Layout* layout, PixMapHandle sheet, uint8_t flag, const FSRef* folder);

// The loader on the layout of that name; fatal when InitLayouts has not run.
// Always 0.
int16_t LoadLayout(const char* layoutName, PixMapHandle sheet);
// The same without a sheet: -1 when the loader fails, else 0.
int16_t LoadLayout(const char* layoutName, const char* secondName, uint8_t flag);
