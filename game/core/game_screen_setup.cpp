// Setting up a game when the game screen opens, and tearing it down when it
// closes.
#include <string>

#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/app/program_utilities.h"
#include "engine/app/replay.h"
#include "engine/app/startup.h"
#include "engine/files/file_class.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/display/event_capture.h"
#include "engine/pixels/colour_tables.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/gl/gl_fader.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/pixels/port_stack.h"
#include "engine/pixels/unread_pictures.h"
#include "engine/sound/al_sources.h"
#include "engine/text/strings.h"
#include "game/bosses/black_knight/armour.h"
#include "game/bosses/black_knight/knight.h"
#include "game/bosses/boss_effects.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/game_images.h"
#include "game/core/lookup_tables.h"
#include "game/core/game_records.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "engine/sound/music.h"
#include "game/core/game_screen.h"
#include "game/core/program_events.h"
#include "game/core/game_state.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/hero/screen_shake.h"
#include "game/core/camera.h"
#include "game/core/fades.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/ending_script.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_animation.h"
#include "game/hero/hero_harm.h"
#include "game/hero/screen_shake.h"
#include "game/hero/hero_reset.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_file_keys.h"
#include "game/levels/labyrinth/labyrinth.h"
#include "game/levels/level_entry.h"
#include "game/screens/help_box.h"
#include "game/screens/main_screen.h"
#include "game/screens/replay_info.h"
#include "game/screens/status_bar.h"
#include "game/screens/story_text.h"
#include "game/view/clear_sprites.h"
#include "game/view/day_night.h"
#include "platform/events.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/rects.h"

namespace {
// The test run's set: its levels file's name without ".ru3levels".
std::string TestRunSetName() {
    const std::string file(reinterpret_cast<const char*>(testRunFileNAME + 1), testRunFileNAME[0]);
    const size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

// The game's sheets that only a game needs, each into its pixel map (or
// that map's alpha plane) at the map's own bounds or over mainRECT.
struct GameSheet {
    const char* name;
    PixMapHandle* pmap;
    bool atMainRect;
    bool intoAlpha = false;
};
const GameSheet kGameSheets[] = {
    {"Hero/Hero Animations 2", &heroPMAP2, false},
    {"Hero/Hero Animations 2 (overlay)", &overlayPMAP, false},
    {"Enemies/Enemies", &enemyPMAP, true},
    {"Enemies/Enemies (alpha)", &enemyPMAP, true, true},
    {"Hero/Hero Shield", &shieldPMAP, false},
    {"Hero/Hero Shield (alpha)", &shieldPMAP, false, true},
    {"Objects/Special Stuff", &specPMAP, false},
    {"Objects/Special Stuff (alpha)", &specPMAP, false, true},
    {"Objects/Other Stuff", &otherPMAP, false},
    {"Objects/Other Stuff (alpha)", &otherPMAP, false, true},
    {"Hero/Chopper Pack", &chopperPMAP, false},
    {"Hero/Chopper Pack (overlay)", &chopOverlayPMAP, false},
};

// In the holiday season the guards wear the holiday sheet over their
// pictures: placed from the first frame of their walk, 4 pixels in.
void CoverGuardsForHalloween() {
    const Rect& walk = frameLIST[action::guardwalk]->rect;
    LoadImageRU3("Holiday/Halloween 2", enemyPMAP, int16_t(walk.left + 4), walk.top, nullptr);
}

// The chopper's wreck in the hero's own colours: its frame drawn onto itself
// through his colour table, then the overlay's unrecoloured details over it.
void ColourChopperWreck() {
    const Rect wreck = frameLIST[action::chopdie]->rect;
    CopySpriteRGB({.sprite = {.srcPmap = chopperPMAP, .dstPmap = chopperPMAP, .srcRect = &wreck, .dstRect = &wreck},
                   .lookupTable = heroFILE.colorTable});
    CopyBits(chopOverlayPMAP, chopperPMAP, &wreck, &wreck, transparent, nullptr);
}

void LoadGameSheets() {
    for (const GameSheet& sheet : kGameSheets) {
        Rect at = sheet.atMainRect ? mainRECT : (**sheet.pmap)->bounds;
        LoadImageRU3(sheet.name, sheet.intoAlpha ? GetPixMapAlpha(*sheet.pmap) : *sheet.pmap, &at, nullptr);
    }
    if (halloweenMODE) CoverGuardsForHalloween();
    ColourChopperWreck();
}

// The masks of every piece in one indexed picture of the built-in levels
// package: the wall, floor, stair and rope values the level's mask layers
// read. Without it the hero would stand on nothing the room shows: a picture
// that does not read stops the program, named in the window.
void LoadPieceMasks() {
    const std::string path = ru3LevelsFILE.ref.path + "/Piece Masks (indexed).png";
    const Rect placed = PlacePNG_Point(path.c_str(), masksPMAP, 0, 0, nullptr);
    if (EmptyRect(&placed)) ReportUnreadPicture(path, PictureNameInData(path, 2).c_str(), 1);
}

// A poisoned hero's colours: his own, with the band of hues around 28
// degrees (his skin) turned to the poison's tint.
void BuildPoisonTable() {
    NewLookupTable(&poisonTABLE);
    CopyLookupTable(heroFILE.colorTable, poisonTABLE);
    AdjustLookupHue(poisonTABLE, 28, 13613);
}

void FlushInput() {
    JXFlushEvents(kMouseAndKeyMask, 0, nullptr);
    FlushKeyState(kAllKeys);
}
}  // namespace

void GameScreen::Open() {
    DisableAllEvents();
    if (cursorVIS) SetCursorVisible(0);
    FadeOut_VT(1);
    PaintPictureBlack();
    FlushToScreen_VT();
    recordBlink = 0;
    fpsInterpolate = 0;
    replaySKIP.Reset();
    ForgetPlayedNotes();
    ClearSprites(0);
    freeCHOP.visible = 0;
    freeCHOP.active = 0;
    gamePLAY = 1;
    SetGameInPlay(true);
    gameOVER = gamePAUSE = gameQUIT = gameSAVE = 0;
    StopScreenShake();
    ClearString(mainLEVEL.levelName);
    bknightDEFEAT = 0;
    storyTextSIZE = 0;
    endGameTIME = 0;
    corvinEndSTAGE = halvekEndSTAGE = 0;
    // Halvek's scripted input keeps its directions within a game; a new
    // game starts with none held from an ending that stopped midway.
    halvekINPUT.Clear(1);
    storyTextNUM = 0;
    storyMODE = 0;
    letterboxOn = 0;
    storyTextPAUSE = storyTextDELAY = 0;
    armorChase = 0;
    whiteFade = 0;
    StopLoopChannel(loopCHAN[0]);
    loopSND[0] = nullptr;
    QuietAllALSources();
    PaintPictureBlack();
    SetChanVolumeRU3(heroCHAN, 255);
    heroSTART.Reset();
    HERO.Reset();
    // A lengthened death delay and a screen shake of an earlier game are
    // not this game's.
    deathExtend = 0;
    shakeCOUNT = 0;
    shakeDIR = shakeVALUE = Point{};
    // A replay's game ends without asking and never writes the hero's file.
    if (IsReplayActive()) heroFILE.replayActive = 1;
    heroFILE.heroInfo.Reset();
    levelEXTRA.Reset();
    FPLACE.Init();
    CHOP.Reset();
    HERO.lookup = heroSTART.lookup = heroFILE.colorTable;
    BuildPoisonTable();
    InitCamera();
    heroSTART.facing = 1;
    heroSTART.base.flipH = 0;
    heroSTART.speedH = heroSTART.speedV = 0;
    HERO.base.on = 0;
    ClearString(heroFILE.heroInfo.doorName);
    heroFILE.heroInfo.info14 = 255;
    // Every game starts with the hero's full count of lives (the per-game
    // record's reset above counted them from his progress).
    heroFILE.heroInfo.lives = heroFILE.FullLives();
    LoadGameSheets();
    statusBAR.Reset();
    BuildStatusBar();
    LoadPieceMasks();
    // The next scene picture is read afresh, whatever the last game showed.
    const Str255 noName{};
    SetPixMapPictName(scenePMAP, noName);
    char firstLevel[256];
    // The level editor's test level belongs to a custom set: that set's
    // level, even when another set holds one of the same name.
    PToCStr(testRunMODE ? testRunLevelNAME : IsReplayActive() ? replayINFO.levelName : gotoLevelNAME, firstLevel);
    GoToLevel(firstLevel, testRunMODE, testRunMODE ? TestRunSetName().c_str() : "");
    HERO.aimV = 270;
    HERO.aimPrevV = HERO.aimV;
    FlushInput();
    NormBright_GL();
}

void GameScreen::OpenEffect() { AdvanceScreenState(); }
void GameScreen::CloseEffect() { AdvanceScreenState(); }

void GameScreen::Close() {
    CloseNotesLeftOpen();
    ClearSprites(0);
    mainLEVEL.skyMap.skyObjects = 1;
    mainLEVEL.skyMap.horizon = 440;
    CalcSkyColors();
    UpdateSkyColors(1);
    HERO.poisonState = 0;
    hero::DizzyStars(HERO) = 0;
    HERO.stunned = 0;
    HERO.chopperWorn = 0;
    ResetHeroColors();
    heroINPUT.Clear(1);
    inMAZE = inLABY = mazeSliceCHANGE = 0;
    DisposeBlackKnight();
    CloseFile(&heroFILE.file);
}

void GameScreen::Dispose() {
    FadeOut_VT(1);
    // After the black knight's defeat the level's loops play on into the end
    // screen.
    if (!bknightDEFEAT) {
        for (int i = 0; i < 2; i++) {
            StopLoopChannel(loopCHAN[i]);
            loopSND[i] = nullptr;
        }
    }
    StopLoopChannel(heroLoopCHAN);
    DisposeMusic(&mainMUSIC);
    DisposeMusic(&altMUSIC);
    gamePLAY = 0;
    SetGameInPlay(false);
    if (inLABY) ExitLabyrinth();
    mainLEVEL.Dispose();
    soundECHO = 0;
    FlushInput();
}
