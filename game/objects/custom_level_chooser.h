// The chooser of custom level sets that the Computer Room's terminal chains
// open, one per custom-level slot. Not built yet: choosing does nothing.
#pragma once

#include <cstdint>

// Opens the chooser for the slot (0 to 3).
void ChooseCustomLevels(int8_t slot);
