/*
 * Yields time to the system when OSXMode() says so, otherwise does nothing.
 */
#include "engine/app/system_idle.h"

#include "engine/app/versions.h"
#include "platform/events.h"

void SystemIdle() {
    if (OSXMode()) PlatformGiveTimeToSystem();
}
