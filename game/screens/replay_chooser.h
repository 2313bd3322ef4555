// The level chooser and the replay chooser opened from the main screen:
// they fill levelsLIST and replayLIST and open the list screens, which act
// on the choice themselves (recording on the chosen level, playing or
// deleting the chosen replay). Deleting a just-recorded replay that the
// player discards is here too.
//
// Replays live in the replay folder as "<name>.ru3replay", each with an
// optional companion "<name> (DEBUG)" beside it.
#pragma once

#include <cstdint>

#include "platform/types.h"

// levelsLIST filled with the levels the hero visited at his skill (the
// custom levels wait behind the chooser's "Custom" radio), titled "Levels",
// and the level chooser opened over it.
void ChooseLevelScreen();
// replayLIST filled from the replay folder, titled "Replays", and the
// replay chooser opened over it with nothing selected.
void ChooseReplay();
// replayLIST holds every item of the replay folder whose extension (the
// text after the last ".") is exactly "ru3replay" and whose name does not
// begin with "." (a folder too: no item is looked into), without the
// extension, in the folder's order; a name the list cannot hold (over 31
// characters) is left out, so that whatever is chosen names its file.
// Rendered and enabled.
void BuildReplayList();
// Moves the replay file "<name>.ru3replay" alone to the Trash: true when
// moved; a missing file does nothing, a move that fails beeps.
bool TrashReplay(ConstStringPtr name);
// Moves the replay `name` ("<name>.ru3replay") and its companion
// ("<name> (DEBUG)") to the Trash, each when it is there; the trash sound
// plays when the replay itself went, and a move that fails beeps. 1 when the
// replay itself was moved, else 0. Names are compared exactly.
uint8_t DeleteReplay(ConstStringPtr name);
