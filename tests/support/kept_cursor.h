// The cursor as a test found it, put back when it ends: the GL cursor's
// count of shows and its obscured spell, and whether the system cursor
// shows. The main screen shows the cursor as it opens and leaves it shown
// when it closes, which the program does only as it quits; a test that
// closes it and goes on would leave one show more for every run, until
// hiding it no longer hides it.
#pragma once

#include <cstdint>

#include "engine/app/program_utilities.h"
#include "engine/app/startup.h"
#include "engine/gui/cursor_gl.h"

class KeptCursor {
public:
    KeptCursor() : shows(mainCURS.showCount), obscured(mainCURS.obscured), system(cursorVIS) {}
    ~KeptCursor() {
        mainCURS.showCount = shows;
        mainCURS.obscured = obscured;
        if (cursorVIS != system) SetCursorVisible(system);
    }
    KeptCursor(const KeptCursor&) = delete;
    KeptCursor& operator=(const KeptCursor&) = delete;

private:
    int8_t shows;
    uint8_t obscured;
    uint8_t system;
};
