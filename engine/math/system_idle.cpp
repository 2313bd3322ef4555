#include "engine/math/system_idle.h"

#include "platform/events.h"

// The system always takes its turn here: this platform is the newer system
// (OSXMode() is always true), for which the idle call exists.
void SystemIdle() { PlatformGiveTimeToSystem(); }
