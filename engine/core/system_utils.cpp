/*
 * Passes the alert sound on to the platform layer and leaves speech silent.
 */
#include "engine/core/system_utils.h"

#include "platform/alert_sound.h"

void Beep() { PlatformAlertSound(); }

void SpeakString(const char* text) {}
