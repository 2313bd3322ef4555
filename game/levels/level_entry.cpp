#include "game/levels/level_entry.h"

#include <string>

#include "engine/core/call_trace.h"
#include "engine/app/replay.h"
#include "engine/core/errors.h"
#include "engine/math/ticks.h"
#include "engine/text/c_strings.h"
#include "game/core/replay_skip.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/objects/special_objects.h"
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
#include "game/levels/level_lookup.h"
#include "game/levels/level_music.h"
#include "game/levels/level_reset.h"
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

namespace {
// The level asked for is nowhere. A replay that needs it cannot go on: it is
// stopped and the game goes on from here; otherwise the game ends.
void ReportMissingLevel(const char* name) {
    if (heroFILE.replay) {
        mainREPLAY.Stop();
        std::string message = "The replay can't be played because the level \"^0\" is missing.";
        ParamText_Str(&message, name, nullptr, nullptr, nullptr);
        AlertDialog(message.c_str(), "", "OK");
        return;
    }
    ErrorDialog("Failed to load the level.", "GoToLevel()", 0, 0);
    gameOVER = 1;
}

// The running room's fade, sounds and sprites go.
void TearDownRoom() {
    if (levelNAME[0]) ZoomFadeOut();
    Delay(levelEXTRA.exitDelay);
    if (!replaySKIP.skipping) QuietAllALSources();
    for (int i = 0; i < 2; i++) {
        StopLoopChannel(loopCHAN[i]);
        loopSND[i] = nullptr;
    }
    StopLoopChannel(heroLoopCHAN);
    ClearSprites(0);
}

// The level's file under the key of the place it was found in.
// A level that fails to load has been disposed and reported by the load:
// false, and nothing may be built on it.
bool LoadLevelRoom(FileClass* file, uint8_t fromSet) {
    mainLEVEL.SetCryptKey(fromSet ? filePREFS.cryptKey : builtInCryptKEY);
    if (mainLEVEL.Load(file, 1, 1) != 0) return false;
    RU3_SetupCustomStairs(&mainLEVEL, &levelEXTRA);
    RU3_CheckPieceSets(&mainLEVEL, &levelEXTRA);
    if (mainLEVEL.skyMap.skyName[0])
        SetupSkyMap(&mainLEVEL, BackProc_Clip, BackProc_NoClip);
    else
        SetupDefaultSky();
    CalcSkyColors();
    UpdateSkyColors(1);
    // The mountains first: a backdrop stamp of the room replaces them.
    LoadMountainStrip();
    return true;
}

void ResetLevelExtraForEntry() {
    levelEXTRA.heroCarried = 0;
    for (uint32_t i = 0; i < levelEXTRA.startSwitch.Size(); i++) levelEXTRA.startSwitch[i] = 0;
    for (uint32_t i = 0; i < levelEXTRA.switchReady.Size(); i++) levelEXTRA.switchReady[i] = 1;
}

void RestoreSoundVolumes() {
    for (int32_t i = 0; i < kALSourcePoolSize; i++) SetChanVolumeRU3(mainALSOURCE[i], 255);
    SetChanVolumeRU3(heroCHAN, 255);
}
}  // namespace

uint8_t GoToLevel(const char* name, uint8_t custom, const char* setName) {
    FileClass file;
    uint8_t fromSet = 0;
    if (!FindLevelFile(name, setName, &file, &fromSet)) {
        ReportMissingLevel(name);
        return 0;
    }
    // The key follows the place the level was found in: a built-in level
    // asked for as a custom one still reads with the built-in key.
    (void)custom;
    CopyString(levelNAME, heroFILE.heroInfo.prevLevel);
    CToPStr(name, levelNAME);

    TearDownRoom();
    ResetHeroColors();
    ResetLevelExtraForEntry();
    if (!LoadLevelRoom(&file, fromSet)) {
        gameOVER = 1;
        return 0;
    }
    SetupLevelView();
    MoveSunMoon();
    BuildLevelObjects(&mainLEVEL, &levelEXTRA);
    SetLevelMusic();

    PlaceHeroStart();
    SetHeroReal();
    RestoreSoundVolumes();
    LoadSpecialObjects();
    SetCameraView();
    replaySKIP.CheckStop();
    ResetLevel(0, 0);
    DrawStatusBar();
    ZoomFadeIn();
    ResetFPSTimer();
    AutoSwitchActions();
    return 1;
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
void CloseDoors() {}
void ExitLabyrinth() {}
