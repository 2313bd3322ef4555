// The end screen with the ending story and the credits. Until it is built it
// closes as soon as it opens, and there are no credits to draw.
#pragma once

#include <cstdint>

#include "engine/app/screen.h"

class EndScreen : public Screen {
public:
    EndScreen();
};

// Draws the end credits over the presented frame; nothing yet.
void DrawCredits();

// The end scene's rippling ocean behind its rooms: its strips set up, and
// drawn. Not built yet: nothing is set up or drawn.
void SetupEndWater();
void DrawEndWater(uint8_t flag);
