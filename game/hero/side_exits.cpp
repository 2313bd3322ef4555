#include "game/hero/side_exits.h"

#include "engine/core/call_trace.h"

bool CheckSideExit() { return false; }
void DoSideExit() { TraceCall("DoSideExit"); }
