#include "alt_held_on_own_display.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "support/private_display.h"

struct AltHeldOnOwnDisplay::Server {
    PrivateDisplay display;
    // X releases the keys a client pretended to press when the client goes,
    // so the connection that pressed Alt stays open while it is held.
    Display* connection = nullptr;

    void Press(Bool down) {
        XTestFakeKeyEvent(connection, XKeysymToKeycode(connection, XK_Alt_L), down, CurrentTime);
        XSync(connection, False);
    }
};

AltHeldOnOwnDisplay::AltHeldOnOwnDisplay() : server(std::make_unique<Server>()) {
    if (!server->display.Running()) return;
    server->connection = XOpenDisplay(nullptr);
    if (server->connection) server->Press(True);
}

AltHeldOnOwnDisplay::~AltHeldOnOwnDisplay() {
    if (!server->connection) return;
    server->Press(False);
    XCloseDisplay(server->connection);
}

bool AltHeldOnOwnDisplay::Held() const { return server->connection != nullptr; }
