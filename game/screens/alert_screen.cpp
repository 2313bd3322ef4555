#include "game/screens/alert_screen.h"

#include "engine/app/key_state.h"
#include "engine/dialogs/confirm_dialogs.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/game_screen.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"

AlertScreen alertSCREEN;

void AlertScreen::SetID(const char* text) { CToPStr(text, id); }

void AlertScreen::Open(const char* text, const char*, const char*) {
    const bool firstButton = ConfirmDialog(text, 0) == kOKCommand;
    if (firstButton && EqualStr(id, PStr("Quit Game"), true, true)) gameOVER = 1;
    // The key that answered the alert must not reach the game as well.
    FlushKeyState(kAllKeys);
    keyboardINPUT.Clear(1);
    heroINPUT.Clear(1);
    ResetFPSTimer();
}
