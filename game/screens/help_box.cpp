#include "game/screens/help_box.h"

#include "engine/app/replay.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/screens/alert_screen.h"

void HelpBox(const char* message, const char* idString, int8_t unused) {
    if (gameOVER) return;
    // The recorded game stood still while its note was open and went on
    // once it was read: a played game reads it at once.
    if (mainREPLAY.GetState() == kReplayPlaying) {
        NoteAlertClosed();
        return;
    }
    auto* note = new AlertScreen;
    heroINPUT.escape = 0;
    PlaySound_RU3(&alertSND, NextChanRU3(), nullptr, 255, 60, 0);
    note->selfOwned = 1;
    note->SetIDString(idString);
    note->Open(message, unused, "");
}
