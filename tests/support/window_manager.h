// A window manager (openbox) on the display DISPLAY names, for the tests
// that run the program on a desktop: it frames windows, stacks them and
// hands the focus from one to another as the player's desktop does. It
// should run on an X server of the test's own (support/private_display.h):
// on the shared display it would manage every test process's windows. It
// ends with the object.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

class WindowManager {
public:
    WindowManager() {
        manager = fork();
        if (manager == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int nowhere = open("/dev/null", O_WRONLY);
            if (nowhere >= 0) {
                dup2(nowhere, STDOUT_FILENO);
                dup2(nowhere, STDERR_FILENO);  // its notes are no test's output
            }
            execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        if (manager < 0) return;
        // It manages the screen once it names itself on the root window.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!running && std::chrono::steady_clock::now() < deadline && waitpid(manager, nullptr, WNOHANG) == 0) {
            running = Announced();
            if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    ~WindowManager() {
        if (manager <= 0) return;
        kill(manager, SIGTERM);
        waitpid(manager, nullptr, 0);
    }

    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Whether it manages the display's screen.
    bool Running() const { return running; }

private:
    static bool Announced() {
        Display* display = XOpenDisplay(nullptr);
        if (!display) return false;
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                              &type, &format, &count, &left, &data) == Success &&
                           count == 1;
        if (data) XFree(data);
        XCloseDisplay(display);
        return named;
    }

    pid_t manager = -1;
    bool running = false;
};
