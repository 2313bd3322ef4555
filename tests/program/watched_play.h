// The real program in a child process, on the display DISPLAY names, with
// the default preferences (full screen, unless told windowed) and a game
// started at once (or, told so, the films and the title shown first). The window system's focus and pointer are the
// program's, as on the player's desktop: the display must be the test's
// own (support/private_display.h).
// The child tells the test how play goes, a byte a step, on a pipe.
//
// Kept apart from the tests that use it: the game's headers and Xlib's
// name different things alike (Screen, Window), and such a test asks the X
// server itself.
#pragma once

#include <sys/types.h>

#include <string>

#include "stepping_child.h"

// The steps the child tells, each once it is reached, in the order the
// test names them:
// played full screen with the focus;
constexpr char kPlayingFullScreen = 'p';
// sent to the back (another window took the focus);
constexpr char kSentToTheBack = 'a';
// played full screen with the focus again;
constexpr char kBackFullScreen = 'b';
// played, full screen or not;
constexpr char kInPlay = 'g';
// played with the focus, full screen or not;
constexpr char kInFront = 'f';
// the window covers the screen as the program starts, before any of its
// screens opens: the child stops there until the test lets it go on.
constexpr char kStartCoversTheScreen = 's';
// the films or the title shown full screen with the focus, before any of
// the program's screens opens.
constexpr char kIntroFullScreen = 'i';

// The child, forked in a home of its own named `name` in the scratch
// folder; killed when the object ends.
class WatchedPlay {
public:
    enum class Start { FullScreen, Windowed };
    enum class Opening { InTheLevel, WithTheFilms };

    WatchedPlay(const std::string& name,
                const std::string& steps = {kPlayingFullScreen, kSentToTheBack, kBackFullScreen},
                Start start = Start::FullScreen, Opening opening = Opening::InTheLevel);

    // The child's process id; -1 when no child could be made.
    pid_t Process() const { return child.Process(); }
    // Waits for the child to tell `step` (and, for kStartCoversTheScreen,
    // to stop); false when it tells anything else, has ended, or says
    // nothing for the hang bound.
    bool Await(char step) { return child.Await(step, step == kStartCoversTheScreen); }
    // Lets the child stopped at kStartCoversTheScreen go on.
    void GoOn() { child.GoOn(); }

private:
    SteppingChild child;
};
