#include "game/levels/level_entry.h"

#include <string>

#include "engine/core/call_trace.h"
#include "engine/core/errors.h"
#include "engine/levels/setup_sky_map.h"
#include "engine/files/file_finding.h"
#include "engine/pixels/main_window.h"
#include "engine/sound/al_sources.h"
#include "engine/sprites/sprite_alignment.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/frame_registry.h"
#include "game/core/camera.h"
#include "game/core/data_files.h"
#include "game/core/fades.h"
#include "game/core/game_images.h"
#include "game/core/game_screen.h"
#include "game/core/game_state.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/screens/status_bar.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/hero/hero_reset.h"
#include "game/levels/back_procedures.h"
#include "game/levels/generated_rooms.h"
#include "game/levels/level_file_extras.h"
#include "game/levels/level_objects.h"
#include "game/levels/shadow_table.h"
#include "game/objects/place_objects.h"
#include "game/objects/stamps.h"
#include "game/view/clear_sprites.h"
#include "game/view/day_night.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr uint16_t kStartStamp = 3603;  // where the hero stands when he arrives on foot
constexpr int8_t kStampLayer = 8;
constexpr int16_t kStandAction = 156;
constexpr int16_t kCacheLayers = 4;  // layers below 4 are drawn through the tile cache

// The level's file in the built-in package, else in the first custom set
// (of the name asked for, when one is) that holds it; custom is set when
// the level comes from a set.
bool FindLevelFile(const std::string& fileName, const char* setName, FileClass* file, uint8_t* custom) {
    if (FindFile(file, fileName.c_str(), &ru3LevelsFILE) == 0) return true;
    FolderIterator sets(&levelsFOLD);
    while (sets.Next(&levelsFILE.ref) == 0) {
        const std::string& path = levelsFILE.ref.path;
        const std::string item = path.substr(path.rfind('/') + 1);
        const size_t dot = item.rfind('.');
        if (dot == std::string::npos || item.substr(dot + 1) != "ru3levels") continue;
        if (setName[0] && item.substr(0, dot) != setName) continue;
        if (FindFile(file, fileName.c_str(), &levelsFILE) != 0) continue;
        mainLEVEL.SetupFolders(&ru3LevelsFILE, &levelsFILE);
        *custom = 1;
        return true;
    }
    return false;
}

// The default sky: the day picture in the scene pixel map.
void SetupDefaultSky() {
    Rect at = mainRECT;
    LoadImageRU3("Sky/Day Sky", scenePMAP, &at, nullptr);
}

// The mountain strip behind the room, loaded once while it stays loaded.
void LoadMountainStrip() {
    if (levelEXTRA.stripLoaded) return;
    if (levelEXTRA.sceneryKind == 4) {
        Rect at = mainRECT;
        LoadImageRU3("Enemies/Enemies", enemyPMAP, &at, nullptr);
    }
    LoadImageRU3("Scenery/Mountains", backStripPMAP, 0, 0, &levelEXTRA.stripRect);
    levelEXTRA.sceneryKind = 2;
    levelEXTRA.stripLoaded = 1;
}

void SetupLevelView() {
    CheckScrolling();
    mainLEVEL.SetDestRect(&viewRECT);
    mainLEVEL.SetDestPmap(buildPMAP);
    mainLEVEL.SetInfoPmap(0, masksPMAP);
    mainLEVEL.SetBackPmap(scenePMAP);
    PrepareLevelCache();
    mainLEVEL.SetActionHV(64, 64);
}

// The start copy of the hero standing on the first start stamp of the
// level (the top-left corner when there is none), facing right.
void PlaceHeroStart() {
    int32_t cell = 0;
    for (int32_t c = 0; c < mainLEVEL.NumPieces(); c++) {
        if (mainLEVEL.GetPiece(kStampLayer, c) == kStartStamp) {
            cell = c;
            break;
        }
    }
    const Rect stamp = mainLEVEL.GetPieceRect(cell);
    heroSTART.base.SetFrame(frameLIST[kStandAction]);
    heroSTART.base.action = kStandAction;
    heroSTART.base.step = 0;
    const Frame& frame = standFRAME[0];
    Rect& r = heroSTART.base.rect;
    r.left = int16_t(stamp.left + (stamp.right - stamp.left) / 2 - frame.Width() / 2);
    r.right = int16_t(r.left + frame.Width());
    r.bottom = stamp.bottom;
    r.top = int16_t(r.bottom - frame.Height());
    CheckOffsetStamp(cell, -1, &r);
    heroSTART.facing = 1;
    heroSTART.base.flipH = 0;
    heroSTART.speedH = heroSTART.speedV = 0;
}
}  // namespace

uint8_t GoToLevel(const char* name, uint8_t custom, const char* setName) {
    Str31 leftFile;
    mainLEVEL.GetName(leftFile);
    mainLEVEL.SetupFolders(&ru3LevelsFILE, nullptr);
    FileClass file;
    // While the maze runs, the entry only rebuilds its current slice.
    const bool found = inMAZE || FindLevelFile(std::string(name) + ".plist", setName, &file, &custom);
    const bool hadLevel = levelNAME[0] != 0;
    if (found && !inMAZE) {
        CopyString(levelNAME, heroFILE.heroInfo.prevLevel);
        CToPStr(name, levelNAME);
    }
    if (!found) {
        ErrorDialog("Failed to load the level.", "GoToLevel()", 0, 0);
        gameOVER = 1;
        return 0;
    }

    if (hadLevel) ZoomFadeOut();
    if (!replaySKIP.skipping) QuietAllALSources();
    ClearSprites(0);

    if (!BuildGeneratedRoom(leftFile)) {
        // A level of a custom set reads with the set's own key.
        mainLEVEL.SetCryptKey(custom ? filePREFS.cryptKey : builtInCryptKEY);
        if (mainLEVEL.Load(&file, 1, 1) != 0) {
            gameOVER = 1;
            return 0;
        }
        RU3_SetupCustomStairs(&mainLEVEL, &levelEXTRA);
        RU3_CheckPieceSets(&mainLEVEL, &levelEXTRA);
        if (mainLEVEL.skyMap.skyName[0])
            SetupSkyMap(&mainLEVEL, BackProc_Clip, BackProc_NoClip);
        else
            SetupDefaultSky();
    }
    CalcSkyColors();
    UpdateSkyColors(1);
    // The mountains first: a backdrop stamp of the room replaces them.
    LoadMountainStrip();
    BuildLevelObjects(&mainLEVEL, &levelEXTRA);
    SetupLevelView();
    MoveSunMoon();

    PlaceHeroStart();
    PlaceObjects();
    SetCameraView();
    ResetLevel(0, 0);
    DrawStatusBar();
    ZoomFadeIn();
    ResetFPSTimer();
    AutoSwitchActions();
    return 1;
}

void ResetLevel(uint8_t, uint8_t) {
    RestartGeneratedRoom();
    UnbuildLevelObjects(&mainLEVEL);
    HERO = heroSTART;
    HERO.Activate();
    SetHeroReal();
    ResetHero();
    SetupGameView();
}

void PrepareLevelCache() {
    mainLEVEL.tempLayer = kCacheLayers;
    mainLEVEL.clearTempTiles = 1;
    mainLEVEL.transTable = reinterpret_cast<const uint8_t*>(shadTABLE);
    mainLEVEL.PrepareTempPmap(1);
}

void CheckScrolling() { mountainsLOC = 344; }

void AnimateLevelPieces() { TraceCall("AnimateLevelPieces"); }
void AutoSwitchActions() {}
