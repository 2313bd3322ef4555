/*
 * Keeps a last-in, first-out stack of port and device pairs, so nested drawing code can switch
 * ports and get back to its caller's, provided each PushPort is matched by one PopPort.
 */
#include "engine/pixels/port_stack.h"

#include "engine/core/errors.h"
#include "engine/core/stack.h"

namespace {
struct GWorldInfo {
    CGrafPtr port;
    GDHandle device;
};
Stack<GWorldInfo> gWorldStack(128);
}  // namespace

void PushPort() {
    GWorldInfo saved{};
    GetGWorld(&saved.port, &saved.device);
    if (!gWorldStack.Push(saved)) ErrorDialog("GWorld stack is full!", "", 0, 1);
}

void PopPort() {
    GWorldInfo saved{};
    if (!gWorldStack.Pop(&saved)) {
        ErrorDialog("GWorld stack is empty!", "PopPort()", 0, 1);
        // Leaves before SetGWorld, so the blank record never becomes the current port.
        return;
    }
    SetGWorld(saved.port, saved.device);
}

int16_t PortStackSize() { return gWorldStack.Size(); }

uint8_t GetOldPort(CGrafPtr* port, GDHandle* device) {
    GWorldInfo top{};
    if (!gWorldStack.Top(&top)) return 0;
    if (port) *port = top.port;
    if (device) *device = top.device;
    return 1;
}

void SetPort_(GWorldPtr port, GDHandle) { SetGWorld(port, nullptr); }
