// Installing a level's sky once its sky map is loaded: the size the back
// procedures tile and the procedures themselves.
#pragma once

#include "engine/levels/level.h"

// Takes the sky's size from the day picture's rectangle (when a picture was
// placed), installs the clipped and the unclipped back procedure, and puts
// the drift back to 0 unless the sky map keeps it.
void SetupSkyMap(Level* level, backProc clipped, backProc unclipped);
