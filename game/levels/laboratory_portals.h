// The laboratory's portals to the custom-level sets: slots whose set has
// left the custom-levels folder are emptied (none while the folder cannot
// be used: nothing then tells which sets are gone), trophies are stamped
// above the portals whose set was won, and the hero coming back from a set
// starts beside its portal.
#pragma once

class Level;

// Only in "Laboratory"; portals count from the last cell backwards.
void BuildLaboratoryPortals(Level* level);
