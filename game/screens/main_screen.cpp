#include "game/screens/main_screen.h"

#include "engine/app/event_dispatch.h"
#include "engine/app/replay.h"
#include "engine/text/string_classes.h"
#include "game/core/game_images.h"
#include "game/core/globals.h"
#include "game/core/replay_games.h"
#include "game/core/work_pixmaps.h"

Str31 gotoLevelNAME = {12, 'A', 'n', 't', 'e', ' ', 'R', 'o', 'o', 'm', ' ', 'l', 'l'};

MainScreen::MainScreen() { SetName(PStr("MainScreen")); }

void MainScreen::Initialize() {
    gamePlayed = 0;
    Rect at = (*heroPMAP)->bounds;
    LoadImageRU3("Hero/Hero Animations", heroPMAP, &at, nullptr);
}

void MainScreen::Main() {
    if (!gamePlayed && !applQUIT) {
        gamePlayed = 1;
        // A replay named on the command line has been opened into the
        // recorder by the time the first frame's events are taken.
        if (mainREPLAY.file)
            PlayReplay();
        else
            OpenScreen(&gameSCREEN);
    }
    CloseScreen();
}

void MainMenus() {}
void ShowMainButtons(uint8_t) {}
void InstallScrollWheelHandler() {}
void HandleWindowButton(UserInput*) {}
void LKSPMovie() {}
void JXLogoMovie() {}
void TitleScreen() {}
void ConvertOldHeroFiles() {}

