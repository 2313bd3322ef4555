// The frame around drawing one field of the status bar into the build
// pixel map: the field restored from the back pixel map (the clean bar
// lies there), the build pixel map as the port, clipped to the field, with
// the text settings kept; afterwards black is the colour again and the
// port, its clip and the settings are as they were. The clip keeps a number
// wider than its field from leaving marks on its neighbours.
#pragma once

#include "platform/toolkit/regions.h"
#include "platform/types.h"

// The bar can be drawn: the build and back pixel maps and the clean bar
// exist. Before they do (the rules of the game run without a window in
// tools and tests) the field routines draw nothing.
bool StatusBarDrawable();

// The frame's rectangle centred in the slot, at the frame's size.
Rect CentredInSlot(const Rect& frame, const Rect& slot);

class StatusFieldDrawing {
public:
    explicit StatusFieldDrawing(const Rect& field);
    ~StatusFieldDrawing();
    StatusFieldDrawing(const StatusFieldDrawing&) = delete;
    StatusFieldDrawing& operator=(const StatusFieldDrawing&) = delete;

private:
    RgnHandle savedClip;
};
