// Small program utilities: today's date, the standard cursor, a safe block
// release and the application's icon.
#pragma once

#include <cstdint>

#include "platform/toolkit/drawing.h"

// A calendar date and time: year, month 1-12, day 1-31, hour, minute,
// second, and the day of the week (1 Sunday to 7 Saturday).
struct DateTimeRec {
    int16_t year;
    int16_t month;
    int16_t day;
    int16_t hour;
    int16_t minute;
    int16_t second;
    int16_t dayOfWeek;
};

// Today's local date and time, set by CheckMainDate.
extern DateTimeRec mainDATE;
void CheckMainDate();
// The date of a count of seconds since midnight, 1 January 1904.
DateTimeRec SecondsToDate(uint32_t seconds);

// The pixel depth of a screen device (nil: the main one), and whether it
// shows colour; the depth is also the answer.
int16_t GetMonitorMode(GDHandle device, int16_t* depth, uint8_t* colour);
// Screen modes are never switched on this platform: the device keeps its
// depth.
void SetMonitorMode(GDHandle device, int16_t depth, uint8_t colour);

// The standard arrow cursor.
void SetApplCursor();
// Shows or hides the system cursor, keeping cursorVIS in step.
void SetCursorVisible(uint8_t visible);

// Frees a block of the engine's allocator and clears the pointer to it; a
// nil pointer to the pointer is a fatal error.
void DisposePtr_Safe(void** block);

// Icon files are not read on this platform, as icon families of resource
// files are not (RegisterIconCode): *icon becomes nil, so the controls that
// would show it show none, and the answer is -1, as for a missing file.
// Nothing is registered; the folder is not used.
OSErr LoadIconFile(IconRef* icon, const char* file, uint32_t creator, uint32_t type, CFURLRef folder);
