// The chooser of custom level sets that the Computer Room's terminal chains
// open, one terminal per custom-level slot: the list screen shows the sets
// found in the custom levels folder and stores the player's choice for the
// slot in the hero file.
#pragma once

#include <cstdint>

// Opens the list of the items of levelsFOLD named "<set>.ru3levels" (the
// extension's letter case exact; names starting with "." left out), in the
// folder's order, with the set stored for the slot (0 to 3) selected. An
// empty or missing folder opens an empty list.
void ChooseCustomLevels(uint8_t slot);
