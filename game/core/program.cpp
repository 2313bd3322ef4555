#include "game/core/program.h"

#include "engine/app/apple_events.h"
#include "engine/app/audio_prefs.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/app/keyboard_map.h"
#include "engine/app/main_prefs.h"
#include "engine/app/program_utilities.h"
#include "engine/app/startup.h"
#include "engine/app/versions.h"
#include "engine/blit/scale_table.h"
#include "engine/core/application.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/dialogs/launcher.h"
#include "engine/dialogs/nib_windows.h"
#include "engine/display/brightness.h"
#include "engine/display/event_capture.h"
#include "engine/display/game_window.h"
#include "engine/display/gamma_fade.h"
#include "engine/display/gl_presentation.h"
#include "engine/files/file_finding.h"
#include "engine/files/old/open_files_old.h"
#include "engine/math/time_utils.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/sound/al_sources.h"
#include "engine/sound/music.h"
#include "engine/sprites/layout.h"
#include "game/application_record.h"
#include "game/core/custom_gl_draw.h"
#include "game/core/data_files.h"
#include "game/core/event_hooks.h"
#include "game/core/fades.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/health_and_lives.h"
#include "game/core/input_devices.h"
#include "game/core/lookup_tables.h"
#include "game/core/menus.h"
#include "game/core/pools.h"
#include "game/core/program_events.h"
#include "game/core/replay_saving.h"
#include "game/core/resources.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/core/video_fades.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/hero_reset.h"
#include "game/levels/level_entry.h"
#include "game/levels/piece_hash.h"
#include "game/levels/level_file_extras.h"
#include "game/screens/game_prefs_dialog.h"
#include "game/screens/intro_films.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/old_hero_files.h"
#include "game/screens/main_controls.h"
#include "game/screens/main_screen.h"
#include "game/screens/preferences.h"
#include "game/screens/title_screen.h"
#include "platform/app_events.h"

namespace {
void InstallHooks() {
    ApplHooks& hooks = APPL.hooks;
    hooks.InitLocalMenus = InitLocalMenus;
    hooks.InitLocalAppleEvents = InitLocalAppleEvents;
    hooks.CustomEvents = CustomEvents;
    hooks.AboutDialog = AboutDialog;
    hooks.PrefsDialog = PrefsDialog;
    hooks.RealignBuildPixMap = RealignBuildPixMap;
    hooks.SaveReplayPrefs = SaveReplayPrefs;
    hooks.RestoreReplayPrefs = RestoreReplayPrefs;
    hooks.AE_OpenFile = AE_OpenFile;
    hooks.AE_OpenFilesDone = AE_OpenFilesDone;
    hooks.ProcessInputs = ProcessInputs;
    hooks.VideoFadeIn = VideoFadeIn;
    hooks.VideoFadeOut = VideoFadeOut;
    hooks.CustomGLDraw = CustomGLDraw;
    hooks.SaveReplay = SaveReplay;
    hooks.ErrorTrap = ErrorTrap;
    hooks.CalcCustomPieceProp = CalcCustomPieceProp;
    // Every way out (the player's quit, a termination signal, a fatal error)
    // closes the sound device, so that OpenAL has nothing left to clean up
    // behind the program and says nothing as the process ends.
    hooks.Shutdown = CloseAudio;
}

// What a termination signal must not lose: the progress of a game standing
// in a safe room that waits to be saved (outside the safe rooms progress is
// never saved, as the player's own quit warns) and the preferences.
void SaveBeforeExit() {
    if (gamePLAY && gameSAVE && InSafeRoom()) {
        heroFILE.Save(0);
        gameSAVE = 0;
    }
    SavePreferences();
}

// Option held as the program starts asks for the engine preferences. The
// dialog opens once the game's window is ready, as it opens from the menu:
// before the window it would be answered unseen, and the keys held are
// known only once the window has opened (the platform then asks the window
// system which are down). Its choices apply to the open window (full
// screen is switched, the 2D mode is read each frame).
void OpenEnginePreferencesWhenOptionIsHeld() {
    EventAvail(0, nullptr);  // takes in what the window has told of the keys since
    if (KeyDown(kOptionKey)) MainPrefsDialog(0);
}
}  // namespace

void StartUp() {
    CheckMainDate();
    SetupApplicationRecord();
    APPL.level = &mainLEVEL;
    APPL.backPixMap = &backPMAP;
    APPL.heroPixMap = &heroPMAP;
    APPL.forePixMap = &forePMAP;
    InstallHooks();
    audioPREFS.Init();
    mainPREFS.SetFileName("RU3 Prefs");

    InitTime();
    InitAllEvents();
    InitAppleEvents();
    InitAppleScript();
    InitScaleTable();
    FindDesktopFolder(&desktopFOLD);
    SetUpHomeFile();
    SetUpHomeFile_OLD();
    GetApplicationVersion(&APPL.version, APPL.versionText, 1);
    LoadJXEngineNib();
    Startup();
    PrepAnimation();
    UpdateTime();
    OpenMainNib();
    InitInputDevices();
    OpenDataFiles();
    LoadPreferences();
    // Saved before then, the defaults would overwrite the player's file.
    APPL.hooks.SaveBeforeExit = SaveBeforeExit;
    InitAudio();
    EnableVBLSync();
    InitFading();
    // The main screen's controls and roster are drawn only once the main
    // screen has laid them out: an alert or the preferences window during
    // start-up would otherwise show them unplaced in the window's corner.
    ShowMainButtons(0);
    InitGameWindow();
    RestoreGamma();
    mainTIMER.Init(MainTimer, 30, nullptr);
    InitLayouts(frameLIST, &curFrame);
    SetupFrames();
    SetRectsRgns();
    LoadResources();
    SetupPieceHash();
    AssignSpriteTypes();
    ConvertOldHeroFiles();
    SetupSound2DRect(&mainRECT);
    InitShaders();
    // What start-up had to say before its window opened (a folder that
    // cannot be used, preferences kept aside) is said in the window now.
    ShowHeldAlerts();
    OpenEnginePreferencesWhenOptionIsHeld();
    // The command line's requests reach their handlers before the films: a
    // test run asked for there leaves them out, as a room asked for does.
    PlatformDispatchAppleEvents();
}

int RunProgram() {
    StartUp();
    MainProgram();
    if (IsFullScreen()) SetGammaColor(&blackRGB, mainDEVICE);
    Shutdown(1);
    return 0;
}

void MainProgram() {
    if (cursorVIS) SetCursorVisible(0);
    PlayIntros();
    PrepareMainLevel();
    OpenScreen(&mainSCREEN);
    SavePreferences();
    if (isFrontProcess) {
        HideInterface_VT();
        FadeOut_VT(1);
        StopLoopChannel(loopCHAN[0]);
    }
}

void PlayIntros() {
    // A room asked for on the command line, as the level editor's test run,
    // is played at once.
    if (!PREFS.showIntros || testRunMODE || startLevelREQUESTED) return;
    LKSPMovie();
    JXLogoMovie();
    TitleScreen();
}

void PrepareMainLevel() {
    mainLEVEL.SetActionHV(64, 64);
    mainLEVEL.SetupFolders(&ru3LevelsFILE, nullptr);
    mainLEVEL.AddAssemblyPieceSet("Basic Assembly");
    for (int i = 0; i < 10; i++) mainLEVEL.NewPixMap(640, 480, 1);
    SkyMap& sky = mainLEVEL.skyMap;
    for (int i = 0; i < kSkyPictures; i++) {
        CreatePixMap2(16, &sky.pictMap[i], &mainRECT, 1, 0, 1);
        sky.alphaMap[i] = GetPixMapAlpha(sky.pictMap[i]);
    }
    sky.backAlphaMap = GetPixMapAlpha(scenePMAP);
}

void MainTimer(Timer*) { ProcessMusic(); }

void QuitApplication() {
    if (!applQUIT) applQUIT = 1;
}

void RealignBuildPixMap() { mainLEVEL.SetDestPmap(buildPMAP); }
