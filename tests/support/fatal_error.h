// Test support for the fatal road: runs code that is expected to end in a
// fatal ErrorDialog, catching the shutdown instead of ending the test process.
#pragma once

#include <string>

struct FatalExitRequested {
    int status;
};

// Runs `body`; returns true when it ended through Shutdown(0) (a fatal error).
// Dialogs meanwhile answer their default at once, as with no display.
// Restores the process-end seam and the fatal-error state afterwards. The text
// written to standard error meanwhile is stored in *stderrText when given.
template <class Body>
bool EndsInFatalError(Body body, std::string* stderrText = nullptr);

#include "support/fatal_error_impl.h"
