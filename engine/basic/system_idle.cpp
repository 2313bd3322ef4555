/*
 * Passes time to the system only while OSXMode() returns nonzero.
 */
#include "engine/basic/system_idle.h"

#include "engine/basic/versions.h"
#include "platform/events.h"

void SystemIdle() {
    if (OSXMode()) PlatformGiveTimeToSystem();
}
