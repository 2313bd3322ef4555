#include "game/screens/letterbox.h"

#include "engine/core/call_trace.h"

void DrawLetterbox() { TraceCall("DrawLetterbox"); }
