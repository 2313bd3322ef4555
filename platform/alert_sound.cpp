/*
 * Writes one bell byte straight to standard error when that is a terminal, ignoring a failed
 * write.
 */
#include "platform/alert_sound.h"

#include <unistd.h>

void PlatformAlertSound() {
    if (isatty(STDERR_FILENO)) {
        const char bell = '\a';
        [[maybe_unused]] ssize_t written = write(STDERR_FILENO, &bell, 1);
    }
}
