/*
 * Draws the recording caption into the build pixel map, with the port and text settings pushed
 * before and popped after in reverse order.
 */
#include "game/core/recording_indicator.h"

#include <cstdio>

#include "engine/app/replay.h"
#include "engine/app/startup.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/port_stack.h"
#include "engine/pixels/quickdraw_text.h"
#include "engine/text/strings.h"
#include "game/core/game_screen.h"
#include "game/core/game_suspension.h"
#include "platform/toolkit/pen.h"
#include "platform/toolkit/text.h"

namespace {
constexpr char kBullet = char(0xA5);  // Mac OS Roman
}

void DrawRecordingIndicator() {
    // The count runs 10 down to 0 and wraps, a cycle of 11 frames: the bullet shows for 10 to 5
    // and is blank for 4 to 0.
    if (!IsGameSuspended()) recordBlink = recordBlink == 0 ? 10 : uint8_t(recordBlink - 1);
    if (!buildWORLD) return;
    char text[64];
    // A space replaces the hidden bullet, so the kilobytes do not shift as it blinks.
    const char dot[] = {' ', recordBlink > 4 ? kBullet : ' ', ' ', 0};
    std::snprintf(text, sizeof text, "Recording%s  %uk", dot, unsigned(mainREPLAY.KilobytesUsed()));
    Str255 caption{};
    CToPStr(text, caption);
    PushPort();
    SetPort_(buildWORLD, nullptr);
    PushTextParams();
    TextFont(monacoFONT);
    TextSize(9);
    if (mainCLUT) ForeColorOfIndex(4);
    MoveTo(16, 16);
    DrawString(caption);
    PopTextParams();
    // Must come before PopPort, as it sets the colour of the current port.
    RGBForeColor(&blackRGB);
    PopPort();
}
