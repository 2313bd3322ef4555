#include "game/screens/story_text.h"

#include "engine/core/call_trace.h"

void AnimateStoryText() { TraceCall("AnimateStoryText"); }
