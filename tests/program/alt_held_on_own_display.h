// Alt held down, as a player's hand holds it, in an X server of the test's
// own: held on the shared display it would reach every other test's
// windows. While this lives, DISPLAY names that server and Alt is down
// there; a program started meanwhile can hear of the key only by asking the
// window system, as it went down before any window of the program existed.
#pragma once

#include <memory>

class AltHeldOnOwnDisplay {
public:
    AltHeldOnOwnDisplay();
    ~AltHeldOnOwnDisplay();
    AltHeldOnOwnDisplay(const AltHeldOnOwnDisplay&) = delete;
    AltHeldOnOwnDisplay& operator=(const AltHeldOnOwnDisplay&) = delete;

    // Whether the server runs and Alt went down there.
    bool Held() const;

private:
    struct Server;
    std::unique_ptr<Server> server;
};
