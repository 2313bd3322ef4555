// The real program in a child process, on the display DISPLAY names, with
// the default preferences (full screen) and a game started at once. The
// window system's focus and pointer are the program's, as on the player's
// desktop: the display must be the test's own (support/private_display.h).
// The child tells the test how play goes, a byte a step, on a pipe.
//
// Kept apart from the tests that use it: the game's headers and Xlib's
// name different things alike (Screen, Window), and such a test asks the X
// server itself.
#pragma once

#include <sys/types.h>

#include <string>

// Played full screen with the focus; then sent to the back (another window
// took the focus); then played full screen with the focus again.
constexpr char kPlayingFullScreen = 'p';
constexpr char kSentToTheBack = 'a';
constexpr char kBackFullScreen = 'b';

// Forks the child, its home a fresh one named `name` in the scratch
// folder. Its id (-1 when no child could be made) and the reading end of
// its pipe.
pid_t ForkWatchedPlay(const std::string& name, int* fromChild);
