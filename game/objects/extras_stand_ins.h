// The per-step routines that the extras passes call at their places but
// whose objects are not built yet: each does nothing (NewBroom makes no broom
// and leaves broomNum at -1). Their own code replaces them: mugs and brooms.
#pragma once

#include <cstdint>

void MoveMugs();
// A walking broom of `type` at (h, v) facing `facing`, walked `offset`
// pixels sideways; broomNum on it, or negative when none was made.
void NewBroom(int16_t h, int16_t v, int8_t facing, int16_t type, int16_t offset);
