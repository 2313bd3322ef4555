// The end screen with the ending story and the credits. Until it is built it
// closes as soon as it opens, and there are no credits to draw.
#pragma once

#include "engine/app/screen.h"

class EndScreen : public Screen {
public:
    EndScreen();
};

// Draws the end credits over the presented frame; nothing yet.
void DrawCredits();
