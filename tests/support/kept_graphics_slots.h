// The engine's graphics slots (JXEL) as a test found them, put back when it
// ends, together with the flags by which the pixel maps and the event
// capture know they have filled theirs: a layer that finds its flag set
// fills no slot again, so slots put back empty beside a flag left set would
// leave every later test without pixel maps' ports or without capture. A
// program started earlier in the process has filled them with its own
// presenter and full-screen answer, which the suites after go on with.
#pragma once

#include <cstdint>

#include "engine/display/event_capture.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "support/kept_value.h"

class KeptGraphicsSlots {
private:
    Kept<GraphicsHooks> slots{JXEL};
    Kept<uint8_t> pixMapsFilled{pixMapsInited};
    Kept<uint8_t> eventCaptureFilled{allEventsInited};
};
