// Playing a replay and recording one: each runs one game on the game
// screen, which starts in the level of replayINFO, with the replay's hero,
// the recorder's random seed, the day-night clock counters reset, the
// sky's drift at its origin and the recording's holiday flags, so that
// playback repeats the recorded game step for step and draws it as it was
// drawn.
#pragma once

// Writes the head of the new recording (its information and the hero's two
// blocks) into the file NewReplayFile made, starts the recorder and runs the
// game. A recording still under way when the game ends is offered to be
// saved or discarded; the recorder is then idle.
void RecordReplay();

// The recorder idle again, its file closed (a recording's file is closed
// when it stops).
void FinishReplay();

// Plays the replay OpenReplayFile opened. A replay recorded before 1.2.1
// gets the alert "This replay was recorded with an older version of RU3,
// and may not play back correctly." and plays all the same. A replay whose
// head is damaged or that ends before its seed is refused with an alert
// before the game opens: nothing plays and the hero is left as he was. The
// game plays with the holiday flags it was recorded with (none for a replay
// that does not keep them); the program's own flags and the game clock are
// put back once the game (and the end screen after a recorded ending) has
// closed, before the screen below opens again, and also when the replay is
// refused.
void PlayReplay();
