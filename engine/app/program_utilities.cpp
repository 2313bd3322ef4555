/*
 * Gathers small helpers for dates, screen depth, the cursor and releasing memory. The date code
 * turns a second count into calendar fields by integer arithmetic alone; the other helpers mostly
 * wrap platform calls.
 */
#include "engine/app/program_utilities.h"

#include "engine/core/errors.h"
#include "engine/core/memory.h"
#include "engine/app/startup.h"
#include "platform/date_time.h"
#include "platform/system.h"

DateTimeRec mainDATE;

// This is a snapshot: mainDATE does not advance until the next call.
void CheckMainDate() { mainDATE = SecondsToDate(PlatformDateTime()); }

DateTimeRec SecondsToDate(uint32_t seconds) {
    constexpr int32_t kSecondsPerDay = 86400;
    int32_t days = int32_t(seconds / kSecondsPerDay);
    int32_t rest = int32_t(seconds % kSecondsPerDay);
    DateTimeRec date{};
    date.hour = int16_t(rest / 3600);
    date.minute = int16_t(rest / 60 % 60);
    date.second = int16_t(rest % 60);
    date.dayOfWeek = int16_t((days + 5) % 7 + 1);  // 1 January 1904 was a Friday
    // The civil calendar from a day count (years counted from March, so that
    // a leap day ends its year); 719468 days lead from this count's origin,
    // 1 March of the year 0, to 1 January 1970, which is day 24107 here.
    int32_t z = days - 24107 + 719468;
    // An era is 400 years, or 146097 days. Day 0 gives z 695361, era 4 and day 110973 of that era;
    // z is positive for every input, so the divisions round down.
    int32_t era = z / 146097;
    int32_t dayOfEra = z - era * 146097;
    int32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Five months from March make 153 days. For day 0, dayOfYear 306 gives monthIndex 10, hence 1
    // January.
    int32_t monthIndex = (5 * dayOfYear + 2) / 153;
    date.day = int16_t(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    date.month = int16_t(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February belong to the year begun the March before, so 303 + 1600 + 1 gives
    // 1904.
    date.year = int16_t(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

int16_t GetMonitorMode(GDHandle device, int16_t* depth, uint8_t* colour) {
    if (!device) device = mainDEVICE ? mainDEVICE : GetMainDevice();
    int16_t pixelSize = (*device)->pixelSize;
    if (depth) *depth = pixelSize;
    if (colour) *colour = 1;
    return pixelSize;
}

void SetMonitorMode(GDHandle, int16_t, uint8_t) {}

void SetApplCursor() { PlatformSetArrowCursor(); }

void SetCursorVisible(uint8_t visible) {
    PlatformShowCursor(visible != 0);
    cursorVIS = visible ? 1 : 0;
}

void DisposePtr_Safe(void** block) {
    if (!block) {
        ErrorDialog("Tried to pass nil to DisposePtr_Safe()!", "", 0, 1);
        return;
    }
    // A block that is already nil is skipped, so a second call on the same variable does nothing.
    if (*block) {
        JX_DisposePtr(*block);
        *block = nullptr;
    }
}

OSErr LoadIconFile(IconRef* icon, const char*, uint32_t, uint32_t, CFURLRef) {
    if (icon) *icon = nullptr;
    return -1;
}
