// An X server of the test's own, for the tests that hold the pointer or ask
// the server who holds it. The test processes of a run share one display,
// and with it one pointer: a game played full screen in another process
// holds that pointer, and its hold and this test's would race. The server
// (Xvfb) takes the first free display number from 0 up, away from
// xvfb-run's numbers from 99, and has a screen of the shared display's size,
// so that the size the program keeps for the main screen holds on both;
// a test that runs the program in a child process of its own may name
// another size.
//
// While it lives, DISPLAY names it and the video subsystem runs on it; when
// it ends, the video moves back to the shared display (if there is one) and
// the server stops.
#pragma once

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/video.h"
#include "support/hang_bound.h"

class PrivateDisplay {
public:
    // `screen` as Xvfb takes it, "WIDTHxHEIGHTx24"; empty for the shared
    // display's size.
    explicit PrivateDisplay(const std::string& screenSize = "") {
        if (const char* shared = std::getenv("DISPLAY")) sharedDisplay = shared;
        const std::string screen = screenSize.empty() ? ScreenOfSharedDisplay() : screenSize;
        int ready[2];
        if (pipe(ready) != 0) return;
        const std::string readyFd = std::to_string(ready[1]);
        server = fork();
        if (server == 0) {
            // The server goes with the test process, however that ends.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(ready[0]);
            const int nowhere = open("/dev/null", O_WRONLY);
            if (nowhere >= 0) dup2(nowhere, STDERR_FILENO);  // its start-up notes are no test's output
            execlp("Xvfb", "Xvfb", "-displayfd", readyFd.c_str(), "-screen", "0", screen.c_str(), "-noreset",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        close(ready[1]);
        if (server > 0) number = ReadDisplayNumber(ready[0]);
        close(ready[0]);
        if (!number) return;
        setenv("DISPLAY", (":" + std::to_string(*number)).c_str(), 1);
        if (PlatformVideoRunning()) PlatformRestartVideo();
    }

    ~PrivateDisplay() {
        if (number) {
            if (sharedDisplay)
                setenv("DISPLAY", sharedDisplay->c_str(), 1);
            else
                unsetenv("DISPLAY");
            // The video's connection to this server closes before it stops.
            if (PlatformVideoRunning()) PlatformRestartVideo();
        }
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }

    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // Whether the server runs and DISPLAY names it.
    bool Running() const { return number.has_value(); }

private:
    // "WIDTHxHEIGHTx24": the shared display's size, 640 x 480 without one.
    std::string ScreenOfSharedDisplay() const {
        int width = 640, height = 480;
        if (Display* shared = sharedDisplay ? XOpenDisplay(sharedDisplay->c_str()) : nullptr) {
            width = DisplayWidth(shared, DefaultScreen(shared));
            height = DisplayHeight(shared, DefaultScreen(shared));
            XCloseDisplay(shared);
        }
        return std::to_string(width) + "x" + std::to_string(height) + "x24";
    }

    // The number the server writes once it takes connections; none when it
    // fails to start, or has written nothing for kHangBound.
    static std::optional<int> ReadDisplayNumber(int fd) {
        std::string line;
        char c;
        pollfd waiting{fd, POLLIN, 0};
        const int waitMs = int(std::chrono::milliseconds(kHangBound).count());
        while (poll(&waiting, 1, waitMs) > 0 && read(fd, &c, 1) == 1 && c != '\n') line += c;
        if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoi(line);
    }

    std::optional<std::string> sharedDisplay;
    pid_t server = -1;
    std::optional<int> number;
};
