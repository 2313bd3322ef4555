/*
 * Sends each cursor request to the system cursor or the GL cursor, as PREFS.hardwareCursor stands
 * at that moment. Obscuring the system cursor goes straight to the platform and leaves cursorVIS
 * as it was, so HandleCursorRU3 has to keep running: there a change of mouse position is noticed
 * and the system cursor returns to what cursorVIS says.
 */
#include "game/screens/game_cursor.h"

#include "engine/app/mouse_input.h"
#include "engine/app/program_utilities.h"
#include "engine/app/startup.h"
#include "engine/gui/cursor_gl.h"
#include "game/screens/preferences.h"
#include "platform/system.h"

namespace {
// The system cursor hidden by ObscureCursorRU3 until the mouse leaves this
// point; cursorVIS keeps saying whether it is shown otherwise.
bool systemObscured = false;
PointF obscuredAt{};

void ShowSystemCursor(uint8_t shown) {
    systemObscured = false;
    if (cursorVIS != shown) SetCursorVisible(shown);
}
}  // namespace

uint8_t CursorVisibleRU3() { return PREFS.hardwareCursor ? cursorVIS : mainCURS.IsVisible(); }

void HideCursorRU3() {
    if (PREFS.hardwareCursor)
        ShowSystemCursor(0);
    else
        HideCursorGL();
}

void ShowCursorRU3() {
    if (PREFS.hardwareCursor)
        ShowSystemCursor(1);
    else
        ShowCursorGL();
}

void ObscureCursorRU3() {
    if (!PREFS.hardwareCursor) {
        ObscureCursorGL();
        return;
    }
    // A second call must not move obscuredAt, and a cursor that is hidden anyway must not be
    // marked as waiting for the mouse.
    if (!cursorVIS || systemObscured) return;
    systemObscured = true;
    obscuredAt = GetGameMouseF();
    PlatformShowCursor(false);
}

void HandleCursorRU3() {
    if (!PREFS.hardwareCursor) {
        HandleCursorGL();
        return;
    }
    const PointF mouse = GetGameMouseF();
    mainCURS.HandleInput(&mouse);
    if (systemObscured && (mouse.h != obscuredAt.h || mouse.v != obscuredAt.v)) {
        systemObscured = false;
        PlatformShowCursor(cursorVIS != 0);
    }
}

void ToggleHardwareCursor(uint8_t on) {
    PREFS.hardwareCursor = on;
    if (on) {
        HideCursorGL();
        ShowSystemCursor(1);
    } else {
        ShowSystemCursor(0);
        ShowCursorGL();
    }
}
