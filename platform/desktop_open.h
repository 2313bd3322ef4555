// Handing addresses and files to the desktop's own programs: the desktop's
// opener (xdg-open) is started with the address or path as its one
// argument, by fork and exec (never through a shell), and is not waited
// for.
#pragma once

#include <string>

#include "platform/types.h"

// noErr when the opener could be started; paramErr for an empty target, or
// the error of starting it.
OSErr PlatformOpenWithDesktop(const std::string& target);

// Test seam: the program started in place of xdg-open (nil: xdg-open again).
void PlatformSetDesktopOpener(const char* program);
