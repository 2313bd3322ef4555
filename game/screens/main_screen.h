// The main screen in front of the castle. Until it is built it closes as soon
// as it opens.
#pragma once

#include "engine/app/screen.h"

class MainScreen : public Screen {
public:
    MainScreen();
};
