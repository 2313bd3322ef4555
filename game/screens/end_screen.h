// The end screen with the ending story and the credits. Until it is built it
// closes as soon as it opens.
#pragma once

#include "engine/app/screen.h"

class EndScreen : public Screen {
public:
    EndScreen();
};
