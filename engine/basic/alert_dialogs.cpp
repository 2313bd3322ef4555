#include "engine/basic/alert_dialogs.h"

#include <cstdio>

#include "engine/basic/startup.h"

uint8_t errorShutdown = 0;

void AlertDialog(const char* message, const char* detail, const char* buttonTitle) {
    std::fprintf(stderr, "%s\n", message ? message : "");
    if (detail && *detail) std::fprintf(stderr, "%s\n", detail);
}

void ErrorDialog(const char* message, const char* detail, uint8_t view, uint8_t fatal) {
    if (errorShutdown) {
        // A fatal error is already being reported: only let the game save
        // what it can.
        CallErrorTrapHook();
        return;
    }
    if (fatal) errorShutdown = 1;
    std::fprintf(stderr, "Error:  %s\n", message ? message : "");
    if (detail && *detail) std::fprintf(stderr, "%s\n", detail);
    if (fatal) {
        CallErrorTrapHook();
        Shutdown(0);
    }
}
