/*
 * Provides the setup and cleanup that field routines wrap around their drawing, with the centring
 * used for pictures. The constructor and destructor mirror each other, so a routine's drawing must
 * happen while the object lives.
 */
#include "game/screens/status_drawing.h"

#include "engine/app/startup.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "engine/pixels/quickdraw_text.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/status_bar.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/regions.h"

bool StatusBarDrawable() { return buildPMAP && backPMAP && statusPMAP; }

Rect CentredInSlot(const Rect& frame, const Rect& slot) {
    // Halves are rounded down separately: a frame 17 wide in a slot 32 wide starts at 16 - 8 = 8,
    // leaving 8 pixels on the left and 7 on the right.
    const int16_t width = int16_t(frame.right - frame.left), height = int16_t(frame.bottom - frame.top);
    const int16_t left = int16_t(slot.left + (slot.right - slot.left) / 2 - width / 2);
    const int16_t top = int16_t(slot.top + (slot.bottom - slot.top) / 2 - height / 2);
    return Rect{top, left, int16_t(top + height), int16_t(left + width)};
}

StatusFieldDrawing::StatusFieldDrawing(const Rect& field) : savedClip(NewRgn()) {
    CopyBits(backPMAP, buildPMAP, &field, &field, srcCopy, nullptr);
    PushPort();
    SetPort_PixMap(buildPMAP, nullptr);
    // The clip and text settings belong to the current port, so they are saved only after the
    // build pixel map has become it.
    GetClip(savedClip);
    ClipRect(&field);
    PushTextParams();
}

StatusFieldDrawing::~StatusFieldDrawing() {
    RGBForeColor(&blackRGB);
    PopTextParams();
    // Must come before PopPort, or the saved clip would land on the caller's port.
    SetClip(savedClip);
    DisposeRgn(savedClip);
    PopPort();
}
