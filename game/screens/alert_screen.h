// The alert overlay the game opens with an ID string. For now it asks in the
// engine's confirmation dialog, which runs modally, so the game is never
// seen suspended under it; the GL overlay comes with the dialog screens.
#pragma once

#include <cstdint>

#include "platform/types.h"

class AlertScreen {
public:
    // The ID of the next alert: it decides what the first button does.
    void SetID(const char* id);
    // Shows the text with its buttons ("OK" and "Cancel" by default). For
    // "Quit Game" the first button ends the game. Closing it drops the keys
    // pressed meanwhile and restarts the frame timer.
    void Open(const char* text, const char* buttons, const char* third);

    Str31 id{};
};

extern AlertScreen alertSCREEN;
