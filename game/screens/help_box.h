// Help notes: each note is an alert of its own, announced with the alert
// sound, lying a little lower and to the right of the notes already open,
// and freed in the Process that closes it. Nothing is shown during a game
// over or a replay's playback; a played game takes the note as read before
// its next step, as its recording went on only once the note was closed.
#pragma once

#include <cstdint>

// The message in a new alert with the ID string ("Note", or "Training" for
// the training's lessons, which shows "Skip Help Screens"). The byte is
// passed on to AlertScreen::Open, which does not use it.
void HelpBox(const char* message, const char* idString, int8_t unused);

// Once a frame, where the overlays take their input: the notes a played
// game did not show are read, as its recording's were closed before the
// game went on; a training note's "Skip Help Screens" comes from the
// recording.
void ReadPlayedNotes();
// A new game has no note of the last one left to read.
void ForgetPlayedNotes();
// The notes still open when the game closes (a recording ended under one)
// go with it, unread: the next game starts under none of them.
void CloseNotesLeftOpen();
