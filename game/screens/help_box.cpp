#include "game/screens/help_box.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/app/replay.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/screens/alert_screen.h"
#include "game/screens/game_cursor.h"

namespace {
// A note the played game did not show, to be taken as read before its next
// step, and how many of them were the training's.
bool noteUnread = false;
int trainingNotesUnread = 0;

// A help note, known to the list of notes open from its making to its
// freeing (by the Process that closes it, or by the game's close).
class HelpNote : public AlertScreen {
public:
    HelpNote() { shown.push_back(this); }
    ~HelpNote() override { shown.erase(std::find(shown.begin(), shown.end(), this)); }

    static std::vector<HelpNote*> shown;  // oldest first
};
std::vector<HelpNote*> HelpNote::shown;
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
    auto* note = new HelpNote;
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

void CloseNotesLeftOpen() {
    // Oldest first: the first note found the cursor as the game had it.
    const std::vector<HelpNote*> notes = HelpNote::shown;
    for (HelpNote* note : notes) {
        if (!note->cursorWasVisible) HideCursorRU3();
        delete note;
    }
}
