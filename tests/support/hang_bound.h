// How long a test waits for what a loaded machine only delays (a child
// program's end, an event from the window system, a helper process's
// output, sound from a real-time mixer) before it takes it for a hang. The
// tests judge what happens, not how fast: speed is measured in bench/.
#pragma once

#include <chrono>

constexpr std::chrono::seconds kHangBound{60};
