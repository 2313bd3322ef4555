#include "game/levels/level_entry.h"

#include <string>

#include "engine/app/replay.h"
#include "engine/core/errors.h"
#include "engine/math/ticks.h"
#include "engine/text/c_strings.h"
#include "game/bosses/black_knight/end_story.h"
#include "game/bosses/black_knight/knight.h"
#include "game/core/replay_skip.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/hero/hero_roles.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/special_objects.h"
#include "engine/levels/piece_set.h"
#include "engine/levels/setup_sky_map.h"
#include "engine/files/file_finding.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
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
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/lookup_tables.h"
#include "game/screens/status_bar.h"
#include "game/screens/story_text.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/hero/ending_lines.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_reset.h"
#include "game/hero/hero_standing.h"
#include "game/levels/back_procedures.h"
#include "game/levels/default_sky_map.h"
#include "game/levels/generated_rooms.h"
#include "game/levels/labyrinth/labyrinth.h"
#include "game/levels/level_file_extras.h"
#include "game/levels/hero_placement.h"
#include "game/levels/level_lookup.h"
#include "game/levels/level_music.h"
#include "game/levels/piece_animation.h"
#include "game/levels/level_reset.h"
#include "game/levels/switch_replay.h"
#include "game/levels/level_objects.h"
#include "game/levels/shadow_table.h"
#include "game/objects/place_objects.h"
#include "game/objects/stamps.h"
#include "game/view/clear_sprites.h"
#include "game/view/day_night.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int8_t kSlideLayer = 7;
using rule_piece::kSlideRight, rule_piece::kSlideLeft;
constexpr int16_t kWalkIntoDoorway = 9;  // the follow-up of the up action's walk into a doorway
constexpr int16_t kCacheLayers = 4;  // layers below 4 are drawn through the tile cache
constexpr int8_t kAdvanced = 3;
constexpr uint8_t kSkillGlowStart = 32;
constexpr int16_t kSunRow = 440;  // the screen row of the sun's and moon's arcs under a room's own sky
constexpr Point kChristmasPlace{128, 192};  // v, h: the holiday picture's place in the hall's set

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

}  // namespace

namespace {
// The level asked for is nowhere. A replay that needs it cannot go on: it is
// stopped and the game goes on from here; otherwise the game ends.
void ReportMissingLevel(const char* name) {
    if (heroFILE.replayActive) {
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
    PaintPictureBlack();
    for (int i = 0; i < 2; i++) {
        StopLoopChannel(loopCHAN[i]);
        loopSND[i] = nullptr;
    }
    StopLoopChannel(heroLoopCHAN);
    ClearSprites(0);
}

// On Christmas Day "Great Hall" is decorated: the holiday picture is drawn
// into the hall's own piece set, where the room's pieces of that set show
// it. A level names a set once, and its picture is read anew on every entry.
void DecorateForChristmas() {
    if (!christmasMODE || !IsLevel("Great Hall")) return;
    PieceSet* hall = mainLEVEL.HasPieceSet(PStr("Great Hall"));
    if (hall && hall->pixMap)
        LoadImageRU3("Holiday/Christmas", hall->pixMap, kChristmasPlace.h, kChristmasPlace.v, nullptr);
}

// The level's file under the key of the place it was found in, kept as the
// level's own file.
// A level that fails to load has been disposed and reported by the load:
// false, and nothing may be built on it.
bool LoadLevelRoom(FileClass* file, uint8_t fromSet) {
    // A room loaded from its file is no labyrinth, whatever sky it brings:
    // a labyrinth left for it lets go, so that a death here reverts the room.
    if (inLABY) ExitLabyrinth();
    mainLEVEL.SetCryptKey(fromSet ? filePREFS.cryptKey : builtInCryptKEY);
    // The level keeps its own file: a restart after a death reads it again.
    mainLEVEL.levelFile = *file;
    if (mainLEVEL.Load(&mainLEVEL.levelFile, 1, 1) != 0) return false;
    RU3_SetupCustomStairs(&mainLEVEL, &levelEXTRA);
    RU3_CheckPieceSets(&mainLEVEL, &levelEXTRA);
    // The sky pictures of the room left are released: the room's own sky is
    // drawn into them.
    for (PixMapHandle picture : mainLEVEL.skyMap.pictMap)
        if (picture) SetPixMapInUse(picture, 0);
    if (mainLEVEL.skyMap.skyName[0]) {
        SetupSkyMap(&mainLEVEL, BackProc_Clip, BackProc_NoClip);
        mainLEVEL.skyMap.horizon = kSunRow;
    } else {
        SetupDefaultSkyMap(0);
    }
    DecorateForChristmas();
    return true;
}

// After the closing story the game goes on at the next skill: the hero's
// file is read at it and saved (in a replay's game, his record in memory
// stands for the file), and the status bar glows over the skill.
void AdvanceSkillAfterStory() {
    if (!storyMODE || bknightDEFEAT) return;
    storyMODE = 0;
    letterboxOn = 0;
    const int8_t skill = heroFILE.SkillLevel();
    if (skill >= kAdvanced) return;
    heroFILE.MoveOnToSkill(int8_t(skill + 1));
    statusBAR.skillGlow = kSkillGlowStart;
}

// A hero walking into a doorway stands; one a boss carried off is alive
// again.
void StandArrivingHero() {
    if (hero::ActionMode(HERO) == kWalkIntoDoorway) HeroStand();
    if (levelEXTRA.heroCarried) hero::Alive(HERO) = 1;
}

void ResetLevelExtraForEntry() {
    levelEXTRA.heroCarried = 0;
    ClearStoryText();
    bkStartStory = bkEndStory = 0;
    for (uint32_t i = 0; i < levelEXTRA.startSwitch.Size(); i++) levelEXTRA.startSwitch[i] = 0;
    for (uint32_t i = 0; i < levelEXTRA.switchReady.Size(); i++) levelEXTRA.switchReady[i] = 1;
}

// Through a door when he came through one, else by the way he arrived.
void PlaceHero() {
    if (hero::Exiting(HERO) && HeroFindDoor()) return;  // door-entry flag
    HeroFindStart();
}

// After a game over the hero starts lying face down in "Ante Room ll" and
// dusts himself off two seconds later.
void LayHeroDownAfterGameOver() {
    if (!gameOVER) return;
    Hero& start = heroSTART;
    EnterAction(start, act::fallforw, 3, 0, FitV::bottom);
    start.base.actionCount = GameSecs(2);
    hero::ActionMode(start) = act::dustoff;
    gameOVER = 0;
}

// A hero who fell, tumbled or was turned to stone on his way in slides in
// from the room's first slide marker; one teleporting appears in its light.
void StartArrivalEffect(bool asStone) {
    const bool falling = IsAction(HERO.base.action, {act::fall, act::fallforw, act::fallback, act::rolloff,
                                                    act::chopfall, act::chopfly, act::bones});
    if (falling || asStone) {
        for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
            const uint16_t marker = mainLEVEL.GetPiece(kSlideLayer, cell);
            if (marker == kSlideRight || marker == kSlideLeft) {
                HeroSlide(cell);
                return;
            }
        }
    } else if (HERO.base.action == act::teleport) {
        HeroTeleportIn();
    }
}

void RestoreSoundVolumes() {
    for (int32_t i = 0; i < kALSourcePoolSize; i++) SetChanVolumeRU3(mainALSOURCE[i], 255);
    SetChanVolumeRU3(heroCHAN, 255);
}
}  // namespace

uint8_t GoToLevel(const char* name, uint8_t custom, const char* setName) {
    Str31 leftFile;
    mainLEVEL.GetName(leftFile);
    FileClass file;
    uint8_t fromSet = 0;
    // While the maze runs, the entry only rebuilds its current slice.
    if (!inMAZE && !FindLevelFile(name, setName, &file, &fromSet)) {
        ReportMissingLevel(name);
        return 0;
    }
    // The key follows the place the level was found in: a built-in level
    // asked for as a custom one still reads with the built-in key.
    (void)custom;
    const bool arrivesAsStone = HERO.lookup == stoneTABLE;
    if (!inMAZE) {
        CopyString(levelNAME, heroFILE.heroInfo.prevLevel);
        CToPStr(name, levelNAME);
    }

    TearDownRoom();
    ResetHeroColors();
    AdvanceSkillAfterStory();
    StandArrivingHero();
    ResetLevelExtraForEntry();
    SetPixMapInUse(scenePMAP, 0);
    mainLEVEL.skyMap.skyObjects = 1;
    if (!BuildGeneratedRoom(leftFile) && !LoadLevelRoom(&file, fromSet)) {
        gameOVER = 1;
        return 0;
    }
    SettleAnimFramesForEntry();
    CalcSkyColors();
    UpdateSkyColors(1);
    // The mountains first: a backdrop stamp of the room replaces them.
    LoadMountainStrip();
    SetupLevelView();
    heroFILE.SaveLevelName(levelNAME);
    MoveSunMoon();
    BuildLevelObjects(&mainLEVEL, &levelEXTRA);
    SetLevelMusic();

    PlaceHero();
    LayHeroDownAfterGameOver();
    StartArrivalEffect(arrivesAsStone);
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
