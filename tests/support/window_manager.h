// A window manager (openbox) on the display DISPLAY names, for the tests
// that run the program on a desktop: it frames windows, stacks them and
// hands the focus from one to another as the player's desktop does. It
// gives a new window the focus as it appears, or, told so, leaves the focus
// where it is, as desktops do that keep it with the program the player
// works in. It should run on an X server of the test's own
// (support/private_display.h): on the shared display it would manage every
// test process's windows. It ends with the object.
#pragma once

#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "support/scratch_folder.h"

class WindowManager {
public:
    enum class NewWindows { TakeTheFocus, LeaveTheFocus };

    explicit WindowManager(NewWindows newWindows = NewWindows::TakeTheFocus) {
        const std::string settings = newWindows == NewWindows::LeaveTheFocus ? FocusLeavingSettings() : "";
        manager = fork();
        if (manager == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int nowhere = open("/dev/null", O_WRONLY);
            if (nowhere >= 0) {
                dup2(nowhere, STDOUT_FILENO);
                dup2(nowhere, STDERR_FILENO);  // its notes are no test's output
            }
            if (settings.empty())
                execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            else
                execlp("openbox", "openbox", "--sm-disable", "--config-file", settings.c_str(),
                       static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        if (manager < 0) return;
        // It manages the screen once it answers.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!running && std::chrono::steady_clock::now() < deadline && waitpid(manager, nullptr, WNOHANG) == 0) {
            running = Answers();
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
    // A settings file, in the scratch folder, that leaves the focus where
    // it is when a window appears; what it does not name keeps openbox's
    // defaults.
    static std::string FocusLeavingSettings() {
        const std::string path = ProcessScratchFolder() + "/openbox-leaves-the-focus.xml";
        std::ofstream(path) << "<?xml version=\"1.0\"?>\n"
                            << "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
                            << "  <focus><focusNew>no</focusNew></focus>\n"
                            << "</openbox_config>\n";
        return path;
    }

    // Whether it answers a window's question about its frame, as it does
    // once it handles the display's events: it names itself on the root
    // window before that, and a window mapped between the two can wait
    // unmanaged until another event reaches it.
    static bool Answers() {
        Display* display = XOpenDisplay(nullptr);
        if (!display) return false;
        const Window asking = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display, asking, PropertyChangeMask);
        const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
        XEvent question{};
        question.xclient.type = ClientMessage;
        question.xclient.window = asking;
        question.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
        question.xclient.format = 32;
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &question);
        XSync(display, False);
        bool answered = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while (!answered && std::chrono::steady_clock::now() < deadline) {
            XEvent event;
            if (XCheckTypedWindowEvent(display, asking, PropertyNotify, &event))
                answered = event.xproperty.atom == extents;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        XDestroyWindow(display, asking);
        XCloseDisplay(display);
        return answered;
    }

    pid_t manager = -1;
    bool running = false;
};
