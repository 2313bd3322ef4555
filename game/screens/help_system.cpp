#include "game/screens/help_system.h"

#include "engine/core/call_trace.h"

HelpSystem helpSYST;

void TrainingProcess() { TraceCall("TrainingProcess"); }
