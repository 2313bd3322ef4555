#include "game/screens/main_screen.h"

#include <string>

#include "engine/app/event_dispatch.h"
#include "engine/app/replay.h"
#include "engine/core/errors.h"
#include "engine/core/system_utils.h"
#include "engine/files/old/folder_iterator_old.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/fades.h"
#include "game/core/game_images.h"
#include "game/core/game_screen.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/program_events.h"
#include "game/core/replay_games.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/heroes_folder.h"
#include "game/screens/hero_list.h"
#include "game/screens/main_controls.h"
#include "game/screens/preferences.h"
#include "game/view/day_night.h"
#include "platform/result_codes.h"

Str31 gotoLevelNAME = {12, 'A', 'n', 't', 'e', ' ', 'R', 'o', 'o', 'm', ' ', 'l', 'l'};

namespace {
constexpr OSType kLevelsFileType = FourCC("CUST");
constexpr OSType kLevelsFileCreator = FourCC("RU3E");

// The roster from the heroes folder, with the hero last played selected
// (else the first listed); a folder without heroes gets a fresh "Hero".
void ChooseHero() {
    BuildHeroList(1);
    if (heroLIST.NumEntries() == 0) {
        HeroFile fresh;
        fresh.New(1, 1);
        NewHeroFile(&fresh, "Hero", nullptr);
    }
    const std::string previous(reinterpret_cast<const char*>(prevHERO + 1), prevHERO[0]);
    heroLIST.SelectEntryString(previous.c_str(), 0);
    SelectHero(heroLIST.selected >= 0 ? heroLIST.selected : heroLIST.NumEntries() > 0 ? int16_t(0) : int16_t(-1));
}

// The level editor's test run: with a hero chosen, the custom levels file of
// the request is looked for among the custom levels and the game opened on
// it (the game screen enters the requested level); the request is then done
// with, whether it ran or not.
void StartTestRun() {
    if (heroLIST.selected < 0) {
        Beep();
        AlertDialog("Please select a hero before doing a test run from the Level Editor.", "", "OK");
    } else {
        FolderIterator_OLD items(&levelsFOLD.ref);
        while (items.Next(&levelsFILE.ref) == noErr) {
            FileInfo info{};
            if (levelsFILE.GetInfo(&info) != noErr) {
                ErrorDialog("Couldn't get file information.  A levels file may be corrupted.", "go to custom level",
                            0, 1);
                break;
            }
            Str255 name;
            if (info.fileType != kLevelsFileType || info.fileCreator != kLevelsFileCreator ||
                levelsFILE.GetName(name) != noErr || !EqualStr(name, testRunFileNAME, true, true))
                continue;
            HideInterface_VT();
            FadeOut_VT(1);
            OpenScreen(&gameSCREEN);
        }
    }
    testRunMODE = 0;
}
}  // namespace

MainScreen::MainScreen() { SetName(PStr("MainScreen")); }

void MainScreen::Initialize() {
    gamePlayed = 0;
    Rect at = (*heroPMAP)->bounds;
    LoadImageRU3("Hero/Hero Animations", heroPMAP, &at, nullptr);
    InitDayNight();
}

void MainScreen::Main() {
    if (!gamePlayed && !applQUIT) {
        gamePlayed = 1;
        ChooseHero();
        // A replay named on the command line has been opened into the
        // recorder, and a test run asked for, by the time the first frame's
        // events are taken.
        if (mainREPLAY.file)
            PlayReplay();
        else if (testRunMODE)
            StartTestRun();
        else
            OpenScreen(&gameSCREEN);
    }
    CloseScreen();
}

void MainMenus() {}
void InstallScrollWheelHandler() {}
void HandleWindowButton(UserInput*) {}

