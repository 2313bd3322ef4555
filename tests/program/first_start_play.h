// The real program's first start (no preferences file: full screen, the
// handbook opened on the first main screen) in a child process, on the
// display DISPLAY names, with or without a level asked for on its command
// line. The window system's focus and pointer are the program's, as on the
// player's desktop: the display must be the test's own
// (support/private_display.h). The child tells the test how the start
// goes, a byte a step, on a pipe.
//
// Kept apart from the tests that use it: the game's headers and Xlib's
// name different things alike (Screen, Window), and such a test asks the X
// server itself.
#pragma once

#include <sys/types.h>

#include <string>

#include "stepping_child.h"

// The steps the child tells, in this order:
// the handbook lies open: the child stops there until the test lets it go
// on, and then closes the book with its Exit button;
constexpr char kHandbookOpen = 'h';
// the book closed, a game played full screen (a level was asked for) or the
// main screen shown with nothing over it (none was).
constexpr char kAfterTheHandbook = 'a';

// The child, forked in a home of its own named `name` in the scratch
// folder, started in `level` (nil: at the main screen); killed when the
// object ends.
class FirstStartPlay {
public:
    FirstStartPlay(const std::string& name, const char* level);

    pid_t Process() const { return child.Process(); }
    // Waits for the child to tell `step` (and, for kHandbookOpen, to stop);
    // false when it tells anything else, has ended, or says nothing for the
    // hang bound.
    bool Await(char step) { return child.Await(step, step == kHandbookOpen); }
    // Lets the child stopped at kHandbookOpen go on.
    void GoOn() { child.GoOn(); }

private:
    SteppingChild child;
};
