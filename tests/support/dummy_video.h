// SDL's video with its events for a test that needs no window, and the way
// back. Video stays up for the whole process once started: started here on
// the dummy driver, it is stopped again when the test ends, and the driver
// setting is put back, or a program started later in the process would
// open its window on the dummy driver, which has no GL. Video a program
// already runs is used as it is.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/events.h"
#include "platform/system.h"
#include "platform/video.h"

class DummyVideoEvents {
public:
    DummyVideoEvents() : wasRunning(PlatformVideoRunning()) {
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) foundDriver = driver;
        if (!wasRunning) PlatformUseDummyVideo();
    }
    ~DummyVideoEvents() {
        if (!wasRunning) PlatformStopVideo();
        if (foundDriver)
            setenv("SDL_VIDEODRIVER", foundDriver->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }
    DummyVideoEvents(const DummyVideoEvents&) = delete;
    DummyVideoEvents& operator=(const DummyVideoEvents&) = delete;

    bool Start() const { return PlatformStartEvents(); }

private:
    bool wasRunning;
    std::optional<std::string> foundDriver;
};
