// The rectangles of the room's side exits and chopper exits, in level
// coordinates, filled when the room is built from its exit stamps. An exit
// nobody stamped stays at (-1000, -1000, -1000, -1000).
#pragma once

#include <cstdint>

#include "platform/types.h"

struct ExitRecord {
    Rect rect;
    uint8_t secret;  // the exit's cell is marked "Secret Exit"
};

extern ExitRecord leftEXIT, left2EXIT, rightEXIT, right2EXIT;
extern Rect chopLeftEXIT, chopRightEXIT;

// Every exit to (-1000, -1000, -1000, -1000), the side exits not secret.
void ClearExitRecords();
