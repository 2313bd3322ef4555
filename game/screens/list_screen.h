// The list screen: the overlay that shows one of the game's lists over its
// art, lets the player choose an entry and hands the choice to its owner.
// Not built yet: opening it keeps the list and the art it was given and
// shows nothing, so the game goes on at once.
#pragma once

#include <string>

#include "engine/gui/overlay_screens.h"

class RU3List;

class ListScreen : public ScreenGL {
public:
    // Shows the list over the art of that name.
    void Open(RU3List& list, const char* art);

    RU3List* list = nullptr;  // the list last opened
    std::string art;          // its art
};

extern ListScreen listSCREEN;
