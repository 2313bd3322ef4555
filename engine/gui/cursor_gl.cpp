/*
 * Keeps the drawn cursor on the mouse and switches the system cursor to match. HandleCursorGL runs
 * first in a frame: it passes on the mouse position, which also computes drawRect, and then sets
 * inside. Draw only tests the state left by that call.
 */
#include "engine/gui/cursor_gl.h"

#include "engine/app/event_dispatch.h"
#include "engine/app/program_utilities.h"
#include "engine/app/startup.h"
#include "engine/gui/gui_vars.h"
#include "engine/pixels/main_window.h"

CursorGL mainCURS;

// Only the address is stored; the picture's size is read afresh in HandleInput.
CursorGL::CursorGL() : image(&mainGUI.cursorImage) {}

void CursorGL::HandleInput(const PointF* point) {
    position = *point;
    if (position.v != lastPosition.v || position.h != lastPosition.h) obscured = 0;
    lastPosition = position;
    // The hot spot scales with the picture: at scale 2, a hot spot 4 pixels in puts the left edge
    // 8 to the left of the mouse.
    SetRect2(&drawRect, position.h - scale * float(hotSpot.h), position.v - scale * float(hotSpot.v),
             float(image->Width()) * scale, float(image->Height()) * scale);
}

void CursorGL::Show() {
    showCount++;
    obscured = 0;
}

void CursorGL::Hide() {
    if (showCount != 0) showCount--;
}

void CursorGL::Obscure(const PointF* point) {
    if (obscured) return;
    obscured = 1;
    // Setting lastPosition too keeps the next HandleInput at this same point from counting as a
    // move and ending the spell.
    position = lastPosition = *point;
}

void CursorGL::Draw() {
    if (showCount > 0 && !obscured && inside) image->Draw(&drawRect);
}

void ShowCursorGL() { mainCURS.Show(); }
void HideCursorGL() { mainCURS.Hide(); }

void ObscureCursorGL() {
    const PointF p = GetGameMouseF();
    mainCURS.Obscure(&p);
}

void HandleCursorGL() {
    const PointF p = GetGameMouseF();
    mainCURS.HandleInput(&p);
    // The menu bar is never shown over the game on this platform.
    const bool inside = float(mainRECT.left) <= p.h && p.h < float(mainRECT.right) &&
                        float(mainRECT.top) <= p.v && p.v < float(mainRECT.bottom) && IsFrontProcess();
    mainCURS.inside = inside;
    // The system cursor is touched only when cursorVIS disagrees with the wanted state, not on
    // each frame.
    if (inside && cursorVIS) SetCursorVisible(0);
    if (!inside && !cursorVIS) SetCursorVisible(1);
}

void SetRect2(RectF* rect, float left, float top, float width, float height) {
    rect->left = left;
    rect->top = top;
    rect->right = left + width;
    rect->bottom = top + height;
}
