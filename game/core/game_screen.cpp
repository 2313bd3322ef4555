#include "game/core/game_screen.h"

#include "engine/text/string_classes.h"

GameScreen::GameScreen() {
    useAllEvents = 1;
    SetName(PStr("GameScreen"));
}
