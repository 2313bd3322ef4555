#include "game/screens/help_box.h"

#include <cstring>

#include "engine/app/replay.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/screens/alert_screen.h"

namespace {
// A note the played game did not show, to be taken as read before its next
// step, and how many of them were the training's.
bool noteUnread = false;
int trainingNotesUnread = 0;
}  // namespace

void HelpBox(const char* message, const char* idString, int8_t unused) {
    if (gameOVER) return;
    // The recorded game finished the step that opened the note, stood still
    // while the note was open and went on once it was read: a played game
    // finishes the step too, and reads the note before its next.
    if (mainREPLAY.GetState() == kReplayPlaying) {
        noteUnread = true;
        if (std::strcmp(idString, "Training") == 0) trainingNotesUnread++;
        return;
    }
    auto* note = new AlertScreen;
    heroINPUT.escape = 0;
    PlaySound_RU3(&alertSND, NextChanRU3(), nullptr, 255, 60, 0);
    note->selfOwned = 1;
    note->SetIDString(idString);
    note->Open(message, unused, "");
}

void ReadPlayedNotes() {
    if (!noteUnread) return;
    noteUnread = false;
    NoteAlertClosed();
    for (; trainingNotesUnread > 0; trainingNotesUnread--) TrainingNoteClosed(0);
}

void ForgetPlayedNotes() {
    noteUnread = false;
    trainingNotesUnread = 0;
}
