// The screen on which the game is played, watched back from a replay or
// recorded. Its frame loop, opening and closing come with the game screen;
// until then it closes as soon as it opens.
#pragma once

#include "engine/app/screen.h"

class GameScreen : public Screen {
public:
    // Named "GameScreen"; OS events and menus are handled on every frame.
    GameScreen();
};
