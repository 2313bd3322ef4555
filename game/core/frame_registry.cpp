/*
 * Expands one list twice, first into the frame arrays and then into the table describing them, so
 * both share one order and a position in the list is the action number. SetupFrames copies that
 * order into frameLIST.
 */
#include "game/core/frame_registry.h"

#include "engine/text/string_classes.h"
#include "game/core/picture_rects.h"

#define DEFINE_FRAME_ARRAY(name, count) Frame name##FRAME[count];
#define DEFINE_FRAME_ARRAY_2D(name, rows, columns) Frame name##FRAME[rows][columns];
FRAME_ARRAYS(DEFINE_FRAME_ARRAY, DEFINE_FRAME_ARRAY_2D)
#undef DEFINE_FRAME_ARRAY
#undef DEFINE_FRAME_ARRAY_2D

#define FRAME_ARRAY_ENTRY(name, count) {#name "FRAME", count, 1, name##FRAME},
#define FRAME_ARRAY_ENTRY_2D(name, rows, columns) \
    {#name "FRAME", (rows) * (columns), rows, &name##FRAME[0][0]},
const FrameArrayEntry kFrameArrays[kFrameArrayCount] = {
    FRAME_ARRAYS(FRAME_ARRAY_ENTRY, FRAME_ARRAY_ENTRY_2D)};
#undef FRAME_ARRAY_ENTRY
#undef FRAME_ARRAY_ENTRY_2D

Frame* frameLIST[kFrameArrayCount];
int16_t curFrame = 0;

void SetupFrames() {
    curFrame = 0;
    for (const FrameArrayEntry& entry : kFrameArrays) {
        frameLIST[curFrame++] = entry.first;
        entry.first->SetArrayName(PStr(entry.name));
        entry.first->SetArraySize(entry.count);
    }
    // By now curFrame equals the number of arrays, one past the last index used.
    SetupPictureRects();
}
