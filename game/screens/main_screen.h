// The main screen in front of the castle. For now it runs one game and then
// closes, which ends the program: the replay opened from the command line,
// else the level editor's test run asked for, else a game on the level
// chosen for it.
#pragma once

#include <cstdint>

#include "engine/app/screen.h"
#include "platform/types.h"

class MainScreen : public Screen {
public:
    MainScreen();

    // Loads the hero's sheet.
    void Initialize() override;
    // The first pass builds the hero roster and selects the hero last
    // played (a fresh "Hero" when the folder holds none), then plays the opened replay, starts the test run or opens
    // the game screen; when the game is over the main screen closes. A test
    // run needs a hero chosen ("Please select a hero before doing a test run
    // from the Level Editor." otherwise) and runs when the custom levels
    // folder holds a levels file of exactly the requested name; the request
    // is cleared either way.
    void Main() override;

private:
    uint8_t gamePlayed = 0;
};

// The level the next game starts in: "Ante Room ll" unless the command line
// chose another.
extern Str31 gotoLevelNAME;

// The main screen's handler of a chosen menu item: nothing yet.
void MainMenus();
// The scroll wheel's handler on the game window: there is no scroll wheel
// use yet.
void InstallScrollWheelHandler();
// The window-size button: not built yet.
struct UserInput;
void HandleWindowButton(UserInput* input);
