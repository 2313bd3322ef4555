/*
 * Keeps the exit rectangles as globals and empties them together, so no exit of the previous room
 * lingers.
 */
#include "game/core/exit_records.h"

#include <initializer_list>

ExitRecord leftEXIT, left2EXIT, rightEXIT, right2EXIT;
Rect chopLeftEXIT, chopRightEXIT;

void ClearExitRecords() {
    constexpr Rect kNone{-1000, -1000, -1000, -1000};
    for (ExitRecord* exit : {&leftEXIT, &left2EXIT, &rightEXIT, &right2EXIT}) *exit = ExitRecord{kNone, 0};
    chopLeftEXIT = chopRightEXIT = kNone;
}
