// The signals that ask the program to end: TERM (a logout, a kill), INT
// (Ctrl-C in a terminal) and HUP (the terminal or the session gone). Each
// sets a request of its own, apart from the player's quit: no screen change
// and no event flush clears it. Whoever polls the events (every loop that
// waits does) hands the request to the responder the application installs,
// which saves what is due and ends the process.
// SIGXFSZ is ignored: a write past a file-size limit then fails with an
// error its writer reports, instead of killing the program mid-save.
#pragma once

// Installs the handlers of TERM, INT and HUP and ignores SIGXFSZ. SDL puts
// in handlers of its own when it starts; the video layer calls this again
// after it. Safe to call again.
void PlatformInstallTerminationSignals();

// True once a termination signal has come (or a test has asked).
bool PlatformTerminationRequested();

// The call that ends the program on the request; it is made once, from the
// next event poll after the request, and is not expected to return.
void PlatformSetTerminationResponder(void (*responder)());

// Called by the event polls: hands a pending request to the responder
// (once; polls made while it runs pass on).
void PlatformRespondToTermination();

// Tests: a request as a signal makes it, and forgetting it again.
void PlatformRequestTermination();
void PlatformResetTermination();
