/*
 * Signals, and tests in their place, only set a flag; the event polls act on it later through the
 * responder, so that saving runs in ordinary code and not inside a signal handler.
 */
#include "platform/termination.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t requested = 0;
void (*responder)() = nullptr;
bool responding = false;

void OnTerminationSignal(int) { requested = 1; }

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};
}  // namespace

void PlatformInstallTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kTerminationSignals) sigaction(signal, &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool PlatformTerminationRequested() { return requested != 0; }

void PlatformSetTerminationResponder(void (*newResponder)()) { responder = newResponder; }

void PlatformRespondToTermination() {
    // A poll made from inside the responder finds responding set and returns here, instead of
    // entering the responder again.
    if (!requested || !responder || responding) return;
    responding = true;
    responder();
    responding = false;
}

void PlatformRequestTermination() { requested = 1; }

void PlatformResetTermination() {
    requested = 0;
    responding = false;
}
