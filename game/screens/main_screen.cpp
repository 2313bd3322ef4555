#include "game/screens/main_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/gui/control_gl.h"
#include "engine/gui/control_navigation.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/app/main_prefs.h"
#include "engine/app/replay.h"
#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/core/system_utils.h"
#include "engine/display/brightness.h"
#include "engine/files/old/folder_iterator_old.h"
#include "engine/gl/freetype_text.h"
#include "engine/gl/gl_fader.h"
#include "engine/gl/gl_uncovered.h"
#include "engine/gl/image_buffer.h"
#include "engine/gl/kept_cover.h"
#include "engine/gui/gui_vars.h"
#include "engine/gui/overlay_screens.h"
#include "engine/sound/al_sources.h"
#include "engine/sound/music.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/custom_gl_draw.h"
#include "game/core/data_files.h"
#include "game/core/fades.h"
#include "game/core/game_fonts.h"
#include "game/core/game_images.h"
#include "game/core/game_screen.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/menus.h"
#include "game/core/program_events.h"
#include "game/core/replay_files.h"
#include "game/core/replay_games.h"
#include "game/core/replay_skip.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/heroes_folder.h"
#include "game/levels/custom_set_options.h"
#include "game/levels/level_lookup.h"
#include "game/screens/game_cursor.h"
#include "game/screens/handbook.h"
#include "game/screens/levels_screen.h"
#include "game/screens/list_screen.h"
#include "game/screens/help_system.h"
#include "game/screens/hero_list.h"
#include "game/screens/main_controls.h"
#include "game/screens/main_scenery.h"
#include "game/screens/preferences.h"
#include "game/view/day_night.h"
#include "platform/clock.h"
#include "platform/result_codes.h"
#include "platform/toolkit/menus.h"
#include "platform/toolkit/rects.h"

Str31 gotoLevelNAME = {12, 'A', 'n', 't', 'e', ' ', 'R', 'o', 'o', 'm', ' ', 'l', 'l'};
uint8_t startLevelREQUESTED;
ImageGL recordButtonImage;
ImageGL titleImage, versionImage;
uint8_t replayRecordMode;
uint8_t videoModeTrigger;
int32_t setReplayTime = 60;
int32_t replayTime = GameSecs(float(setReplayTime));
Str31 replayName;

namespace {
constexpr OSType kLevelsFileType = FourCC("CUST");
constexpr OSType kLevelsFileCreator = FourCC("RU3E");
constexpr int16_t kNewHeroItem = 1, kDeleteHeroItem = 3;
constexpr int16_t kCapsLock = 138;
// Mouse moves of this many pixels or fewer on both axes are jitter, not a
// player.
constexpr int16_t kMouseJitter = 2;
constexpr float kLayoutScale = 1.6f;

// The six buttons' left and right edges.
constexpr int16_t kButtonEdges[kMainButtons][2] = {{48, 120}, {136, 208}, {224, 304},
                                                    {320, 392}, {408, 488}, {504, 592}};
constexpr const char* kButtonTitles[kMainButtons] = {"Play", "Quit", "Replay", "Info", "Options", "Training"};
constexpr const char* kSkillTitles[4] = {"Novice", "Beginner", "Intermediate", "Advanced"};
constexpr int16_t kRadioTops[4] = {342, 372, 392, 412};
constexpr int16_t kRadioLeft = 264, kRadioSize = 16;
constexpr int16_t kListLeft = 376, kListTop = 10;

Point lastMouse;
// The roster's and the title's finished pixels, kept between frames; the
// roster's shadow's, the buttons' and the radios' with the picture beneath
// them.
KeptCover keptShadow, keptRoster, keptTitle, keptButtons, keptRadios;
// What lies beneath the shadow's, the buttons' and the radios' kept
// pixels, looked at each frame into the same storage.
std::vector<uint32_t> shadowBeneath, buttonsBeneath, radiosBeneath;
// How far a control's pictures reach beyond its rectangle: its shadow, its
// pressed face.
constexpr int16_t kControlReach = 4;

int16_t Layout(int16_t size) { return int16_t(float(size) / kLayoutScale); }

void LayOutButtons() {
    const int16_t h = Layout(mainGUI.buttonImages[1].Height());
    const int16_t top = int16_t(460 - h / 2);
    for (int i = 0; i < kMainButtons; i++) {
        ButtonGL& button = mainButton[i];
        button.rect = Rect{top, kButtonEdges[i][0], int16_t(top + h), kButtonEdges[i][1]};
        button.SetTitle(kButtonTitles[i]);
        button.iconImage = nullptr;
    }
    RenderButtonTitle(&newButtonImage, "New");
    RenderButtonTitle(&recordButtonImage, "Record");
    for (ButtonGL& button : mainButton) button.Render();
    for (int i = 0; i < kMainButtons; i++) {
        auto& nav = mainButton[i].navigation;
        nav.clear();
        if (i > 0) nav["Left"] = &mainButton[i - 1];
        if (i < kMainButtons - 1) nav["Right"] = &mainButton[i + 1];
        nav["Up"] = &skillRadio[3];
    }
}

void LayOutRadios() {
    for (int i = 0; i < 4; i++) {
        RadioGL& radio = skillRadio[i];
        radio.rect = Rect{kRadioTops[i], kRadioLeft, int16_t(kRadioTops[i] + kRadioSize),
                          int16_t(kRadioLeft + kRadioSize)};
        radio.SetTitle(kSkillTitles[i]);
        LoadGameImage(&radio.titleImage, (std::string("Interface/Controls/") + kSkillTitles[i]).c_str(), 1);
        radio.AutoResize();
        auto& nav = radio.navigation;
        nav.clear();
        nav["Left"] = &mainButton[1];
        nav["Right"] = &mainButton[3];
        nav["Up"] = i == 0 ? static_cast<ControlGL*>(&heroLIST.arrows[1]) : &skillRadio[i - 1];
        nav["Down"] = i == 3 ? static_cast<ControlGL*>(&mainButton[2]) : &skillRadio[i + 1];
    }
    heroLIST.DefaultControlNavigation();
    heroLIST.navigation["Left"] = &skillRadio[0];
    heroLIST.arrows[0].navigation["Left"] = &skillRadio[0];
    heroLIST.arrows[1].navigation["Left"] = &skillRadio[0];
    heroLIST.arrows[1].navigation["Down"] = &skillRadio[0];
}

// The version text, cream on transparent, right-aligned in a 128 x 24
// picture.
void RenderVersion() {
    ImageBuffer* buffer = mainGUI.imageBuff;
    if (!buffer) return;
    buffer->Clear();
    buffer->color = RGBAColorF{1.0f, 1.0f, 214.0f / 255.0f, 1.0f};
    const std::string version(reinterpret_cast<const char*>(APPL.shortVersionText + 1), APPL.shortVersionText[0]);
    DrawText(buffer, version.c_str(), vtFONT, 24, 126, 20, kAlignRight);
    versionImage.Update(*buffer, Rect{0, 0, 24, 128});
    versionImage.hasAlpha = 1;
}

void SetHeroItems(bool on) {
    for (int16_t item = kNewHeroItem; item <= kDeleteHeroItem; item++) {
        if (on)
            EnableMenuItem(fileMENU, item);
        else
            DisableMenuItem(fileMENU, item);
    }
}

void LayOutHeroList() {
    heroLIST.rect = Rect{kListTop, kListLeft, int16_t(kListTop + Layout(scrollIMAGE.image.Height())),
                         int16_t(kListLeft + Layout(scrollIMAGE.image.Width()))};
    heroLIST.SetTitle("Heroes of Merit");
    heroLIST.SetupRects(10, 0, 5);
    heroLIST.RenderTitle();
    BuildHeroList(0);
    const std::string previous(reinterpret_cast<const char*>(prevHERO + 1), prevHERO[0]);
    heroLIST.SelectEntryString(previous.c_str(), 0);
    heroLIST.RenderEntries();
    heroLIST.scrolled = 0;
    SelectHero(heroLIST.selected);
}

// The first frames' requests from the command line, in this order: a
// replay named there, the level editor's test run, a level to start in;
// each once no overlay is open.
bool StartCommandLineRequest();

// Once a chooser or the handbook has closed, the focus comes back to the
// button that opened it, so that keys and joysticks work the screen again.
void TakeFocusBack() {
    if (listSCREEN.justClosed || levelsSCREEN.justClosed) {
        if (!levelsSCREEN.IsOpen()) SnapMouseToControl(&mainButton[2]);
        listSCREEN.justClosed = levelsSCREEN.justClosed = 0;
        ClearPressedControl();
    }
    if (handBOOK.justClosed) {
        SnapMouseToControl(&mainButton[3]);
        handBOOK.justClosed = 0;
        ClearPressedControl();
    }
}

// Idle frames count down to the attract replay; a player's hand or the
// program going to the back starts the count again.
void CountDownToAttractReplay() {
    if (!isFrontProcess || AnyScreenOpen()) return;
    const Point mouse = GetGameMouse();
    const bool moved = std::abs(mouse.h - lastMouse.h) > kMouseJitter || std::abs(mouse.v - lastMouse.v) > kMouseJitter;
    const bool active = moved || ClickEvent() || KeyEvent(-1, -1) || AutoKeyEvent(-1) || MenuEvent() ||
                        KeyState(kCapsLock) || !IsFrontProcess();
    // Moves count from frame to frame: a mouse that creeps is left idle.
    lastMouse = mouse;
    if (active) replayTime = GameSecs(float(setReplayTime));
    if (replayTime > 0) {
        replayTime--;
        return;
    }
    const std::string name(reinterpret_cast<const char*>(replayName + 1), replayName[0]);
    if (OpenReplayFile(name.c_str()))
        PlayReplay();
    else
        replayTime = GameSecs(float(setReplayTime));
}

// Option held turns button 2 into "Record", disabled without a hero.
void FollowOptionKey() {
    ButtonGL& button = mainButton[2];
    const bool option = KeyState(kOptionKey);
    if (option && !replayRecordMode) {
        button.SetTitle("Record");
        button.iconImage = &recordButtonImage;
        button.enabled = heroLIST.selected >= 0;
        replayRecordMode = 1;
    } else if (!option && replayRecordMode) {
        button.SetTitle("Replay");
        button.iconImage = nullptr;
        button.enabled = 1;
        replayRecordMode = 0;
    }
}

// Walks the custom levels folder into levelsFILE for the test run's levels
// file (its name exactly); false when it is not there. An item whose
// information cannot be read is passed over with an alert: the others may
// still hold the file.
bool FindTestRunSet() {
    FolderIterator_OLD items(&levelsFOLD.ref);
    while (items.Next(&levelsFILE.ref) == noErr) {
        FileInfo info{};
        if (levelsFILE.GetInfo(&info) != noErr) {
            AlertDialog("Couldn't get file information.  A levels file may be corrupted.", "go to custom level", "OK");
            continue;
        }
        Str255 name;
        if (info.fileType == kLevelsFileType && info.fileCreator == kLevelsFileCreator &&
            levelsFILE.GetName(name) == noErr && EqualStr(name, testRunFileNAME, true, true))
            return true;
    }
    return false;
}

// The level editor's test run: with a hero chosen, the custom levels file of
// the request is looked for among the custom levels, its level in it, its
// options read, and the game opened on that level. A custom levels folder
// that cannot be used refuses the run, naming the folder; a set or a level
// that is not there is said, and the main screen stays.
void StartTestRun() {
    const std::string set(reinterpret_cast<const char*>(testRunFileNAME + 1), testRunFileNAME[0]);
    const std::string level(reinterpret_cast<const char*>(testRunLevelNAME + 1), testRunLevelNAME[0]);
    if (heroLIST.selected < 0) {
        Beep();
        AlertDialog("Please select a hero before doing a test run from the Level Editor.", "", "OK");
        return;
    }
    if (!CustomLevelsFolderFor(set.c_str())) return;
    if (!FindTestRunSet()) {
        const std::string message = "There is no custom level set \"" + set + "\" in the \"RU3 Custom Levels\" folder.";
        AlertDialog(message.c_str(), levelsFOLD.ref.path.c_str(), "OK");
        return;
    }
    if (!SetHoldsLevel(&levelsFILE, level.c_str())) {
        const std::string message = "The custom level set \"" + set + "\" holds no level \"" + level + "\".";
        AlertDialog(message.c_str(), levelsFILE.ref.path.c_str(), "OK");
        return;
    }
    if (!ReadCustomSetOptions(set.c_str())) return;
    HideInterface_VT();
    FadeOut_VT(1);
    OpenScreen(&gameSCREEN);
}

// One frame of the scene on the game's clock: the animation step (every
// second frame with "Enhanced FPS"), the drawing, then the wait.
void RunFrame() {
    CountLateSteps();
    if (!PREFS.EnhancedFPS() || fpsInterpolate) {
        if (!PREFS.EnhancedFPS()) fpsInterpolate = 0;
        AnimationLoop_Main();
        timerLag = 1;
    }
    // The hero's walk may have opened the game, which has ended by now.
    if (GetCurrentScreen() != &mainSCREEN || GetScreenState() != kScreenRunning) return;
    GraphicsLoop_Main();
    RefreshFrameRate();
    grafxTimer = curTimer;
    WaitForNextFrame();
    timerLag = 0;
}

// A level started from the command line plays with the hero chosen, else
// the first of the roster, else a fresh "Hero"; false when there is none.
bool ChooseHeroForLevelStart() {
    if (heroLIST.selected >= 0) return true;
    if (heroLIST.NumEntries() == 0) {
        HeroFile fresh;
        fresh.New(mainSkill, 1);
        if (NewHeroFile(&fresh, "Hero", nullptr) != noErr) return false;
        BuildHeroList(1);
    }
    if (heroLIST.NumEntries() > 0) SelectHero(0);
    return heroLIST.selected >= 0;
}

bool StartCommandLineRequest() {
    // The first start's handbook (or any overlay) closes first: a game
    // opened under it would hold the pointer while the book still shows.
    if (AnyScreenOpen()) return false;
    if (mainREPLAY.file && mainREPLAY.GetState() != kReplayPlaying) {
        PlayReplay();
        return true;
    }
    if (testRunMODE) {
        // Done with, whether it ran or not.
        StartTestRun();
        testRunMODE = 0;
        return true;
    }
    if (startLevelREQUESTED) {
        startLevelREQUESTED = 0;
        if (!ChooseHeroForLevelStart()) return false;
        HideInterface_VT();
        OpenScreen(&gameSCREEN);
        return true;
    }
    return false;
}
}  // namespace

MainScreen::MainScreen() {
    useAllEvents = 1;
    SetName(PStr("MainScreen"));
}

void MainScreen::Initialize() {
    InitMainScenery();
    clutID = 128;
    InitDayNight();
    InstallScrollWheelHandler();
}

void MainScreen::Open() {
    LoadGameImage(&selectImage, "Interface/Select", 1);
    LoadGameImage(&miniOrbImage, "Interface/MiniOrb", 1);
    selectImage.alpha = 0.25f;
    LoadGameImage(&titleImage, "Main Screen/Title", 1);
    RenderVersion();
    SetHeroItems(true);
    StopLoopChannel(loopCHAN[0]);
    StopLoopChannel(loopCHAN[1]);
    mainLEVEL.SetXY(0, 0);
    mainLEVEL.skyMap.Dispose();

    LayOutButtons();
    replayRecordMode = 0;
    LayOutRadios();
    OpenMainScenery();
    LayOutHeroList();
    // Shown once laid out: an alert over a picture that cannot be read
    // shows none of them unplaced.
    ShowMainButtons(1);
    StartMainScenery();

    SetNavigationControl(&mainButton[0]);
    // An overlay closed before this screen opened was not opened from it
    // (the handbook the handbook machine opened in the game just left): its
    // focus does not come back to this screen's button, nor does it drop the
    // first press on this screen.
    listSCREEN.justClosed = levelsSCREEN.justClosed = handBOOK.justClosed = 0;
    applQUIT = 0;
    gameOVER = 0;
    FindReplayFolder();
    replayTime = GameSecs(float(setReplayTime));
    lastMouse = GetGameMouse();
    replayFF = 0;
    replaySKIP.Reset();
    inputsLOCK = 0;
}

void MainScreen::OpenEffect() {
    MinBright_GL();
    AnimationLoop_Main();
    GraphicsLoop_Main();
    if (!prefsNEW) PlayMusic(&mainMUSIC, 1);
    FadeIn_VT();
    ShowCursorRU3();
    AdvanceScreenState();
    if (prefsNEW) ShowHandbook(0);
    ResetFPSTimer();
    prefsNEW = 0;
}

void MainScreen::Main() {
    if (HeroWalkMode() == kHeroStanding) HandleCursorRU3();
    ProcessScreens();
    TakeFocusBack();
    if (StartCommandLineRequest()) return;
    CountDownToAttractReplay();
    FollowOptionKey();
    RunFrame();
    if (applQUIT) CloseScreen();
}

void MainScreen::CloseEffect() {
    FadeOut_VT(1);
    AdvanceScreenState();
}

void MainScreen::Close() {
    SetHeroItems(false);
    QuietAllALSources();
    CloseMainScenery();
    ShowMainButtons(0);
    ForgetKeptMainInterface();
}

void ForgetKeptMainInterface() {
    for (KeptCover* kept : {&keptShadow, &keptRoster, &keptTitle, &keptButtons, &keptRadios}) kept->Dispose();
}

uint8_t HeroWalkMode() { return uint8_t(hero::StanceGoal(HERO)); }

namespace {
bool MainInterfaceShown() { return !gamePLAY && heroLIST.visible; }

// The title centred in the logo's place.
Rect TitleRect() {
    const int16_t tw = Layout(titleImage.Width()), th = Layout(titleImage.Height());
    const int16_t ch = int16_t((logoRect.left + logoRect.right) / 2), cv = int16_t((logoRect.top + logoRect.bottom) / 2);
    return Rect{int16_t(cv - th / 2), int16_t(ch - tw / 2), int16_t(cv - th / 2 + th), int16_t(ch - tw / 2 + tw)};
}

// Where the shown controls' pictures can reach; empty when none is shown.
template <typename Control, size_t count>
Rect ControlsReach(Control (&controls)[count]) {
    Rect reach{};
    for (const Control& control : controls) {
        if (!control.visible) continue;
        Rect grown = control.rect;
        InsetRect(&grown, -kControlReach, -kControlReach);
        reach = EmptyRect(&reach) ? grown
                                  : Rect{std::min(reach.top, grown.top), std::min(reach.left, grown.left),
                                         std::max(reach.bottom, grown.bottom), std::max(reach.right, grown.right)};
    }
    return reach;
}

template <typename Control, size_t count>
void DrawShown(Control (&controls)[count]) {
    for (Control& control : controls)
        if (control.visible) control.Draw();
}

// A layer kept over the picture, with what lies beneath it, while none of
// it changes: where it reaches, everything that decides the picture's
// pixels there, and what lies over the picture before it.
struct LayerOverPicture {
    KeptCover& kept;
    Rect reach;
    const std::vector<uint32_t>& beneath;
    std::function<void()> drawnBefore, draw;
    // What is drawn after paints these whole: they need not be copied back.
    std::vector<WindowBox> paintedOver;

    // Decided before the picture is drawn: the window's box the layer will
    // be copied back into whole this frame, where the picture need not be
    // drawn; empty when it will be drawn.
    WindowBox Decide() const { return kept.DecideOver(ToRectF(reach), beneath, drawnBefore, draw); }
    void Draw() const { kept.DrawOver(ToRectF(reach), beneath, drawnBefore, draw, paintedOver); }
};

// The controls over the picture and the interface drawn before them: a
// press or a new title draws them at once.
template <typename Control, size_t count>
LayerOverPicture ControlsOverPicture(KeptCover& kept, std::vector<uint32_t>& beneath, Control (&controls)[count],
                                     const std::function<void()>& drawnBefore) {
    const Rect reach = ControlsReach(controls);
    beneath.clear();
    AppendPictureBeneath(beneath, reach);
    return {kept, reach, beneath, drawnBefore, [&controls] { DrawShown(controls); }, {}};
}

// The scroll's shadow picture fades out over the 24 pixels around its dark
// core: grown by those, the core lies 4 right of and below the list.
Rect RosterShadowRect() {
    Rect shadow = heroLIST.rect;
    OffsetRect(&shadow, 4, 4);
    InsetRect(&shadow, -24, -24);
    return shadow;
}

RectF RosterCover() { return scrollIMAGE.image.OpaqueCover(ToRectF(heroLIST.rect)); }

// The window's pixels that the roster and the title paint whole, drawn over
// whatever lies beneath them.
std::vector<WindowBox> RosterAndTitleCovers() {
    return WindowBoxesInside({RosterCover(), titleImage.OpaqueCover(ToRectF(TitleRect()))});
}

// The roster's shadow within the window's box, the first thing over the
// picture. It is left out where the roster and the title, drawn over it,
// are opaque.
void DrawRosterShadowWithin(const WindowBox& within) {
    const Rect shadow = RosterShadowRect();
    DrawWithin(within, [&] { DrawUncovered(RosterAndTitleCovers(), [&] { scrollIMAGE.shadow.Draw(shadow); }); });
}

// The shadow beside and above the roster is kept with the picture beneath
// it; it ends a few rows above the roster's opaque foot, so that what it
// reads of the picture (two pixels more, for smooth sampling) stays clear of
// what lies under that foot: the moat, rippling every frame. The rest of
// the shadow is drawn each frame.
constexpr int16_t kShadowKeptAboveFoot = 4;

// The part kept, in the game's coordinates; empty without an opaque part.
Rect KeptShadowRect() {
    const RectF cover = RosterCover();
    if (cover.right <= cover.left) return Rect{};
    Rect kept = RosterShadowRect();
    kept.bottom = int16_t(int16_t(std::floor(cover.bottom)) - kShadowKeptAboveFoot);
    return kept;
}

// Everything that decides the kept part's pixels: the picture where the
// shadow shows in it, beside and above the roster's opaque part (and into
// it by a pixel, which sampling still reads at its edge), and where the
// roster and the title leave the shadow out.
const std::vector<uint32_t>& BeneathKeptShadow(const Rect& kept) {
    const RectF cover = RosterCover();
    const auto left = int16_t(std::ceil(cover.left) + 1), right = int16_t(std::floor(cover.right) - 1);
    const auto top = int16_t(std::ceil(cover.top) + 1);
    shadowBeneath.clear();
    for (const Rect& strip : {Rect{kept.top, kept.left, top, kept.right}, Rect{top, kept.left, kept.bottom, left},
                              Rect{top, right, kept.bottom, kept.right}})
        AppendPictureBeneath(shadowBeneath, strip);
    for (const WindowBox& box : RosterAndTitleCovers())
        shadowBeneath.insert(shadowBeneath.end(),
                             {uint32_t(box.left), uint32_t(box.bottom), uint32_t(box.right), uint32_t(box.top)});
    return shadowBeneath;
}

LayerOverPicture KeptShadowOverPicture() {
    const Rect kept = KeptShadowRect();
    return {keptShadow, kept, BeneathKeptShadow(kept), [] {},
            [kept] { DrawRosterShadowWithin(WindowPixelsTouching(ToRectF(kept))); }, RosterAndTitleCovers()};
}

// The shadow: its kept part from the kept pixels, the rest below it drawn.
void DrawRosterShadow() {
    WindowBox rest = WindowPixelsTouching(ToRectF(RosterShadowRect()));
    if (const Rect kept = KeptShadowRect(); !EmptyRect(&kept)) {
        KeptShadowOverPicture().Draw();
        rest.top = std::min(rest.top, WindowPixelsTouching(ToRectF(kept)).bottom);
    }
    DrawRosterShadowWithin(rest);
}

// What lies over the picture beneath the controls: the roster's shadow,
// the roster, the title and the version.
void DrawUnderControls() {
    DrawRosterShadow();
    // The roster and the title's plaque are kept as the window showed them
    // while nothing on them changes.
    keptRoster.Draw(RosterCover(), [] {
        scrollIMAGE.image.Draw(heroLIST.rect);
        heroLIST.DrawTitle();
        heroLIST.DrawEntries();
        heroLIST.DrawArrows();
    });
    const Rect title = TitleRect();
    keptTitle.Draw(titleImage.OpaqueCover(ToRectF(title)), [&] { titleImage.Draw(title); });

    const int16_t vw = Layout(versionImage.Width()), vh = Layout(versionImage.Height());
    const Rect version{418, int16_t(630 - vw), int16_t(418 + vh), 630};
    Rect versionShadow = version;
    OffsetRect(&versionShadow, 2, 2);
    versionImage.SetBright(0.0f);
    versionImage.Draw(versionShadow);
    versionImage.SetBright(1.0f);
    versionImage.Draw(version);
}

// What lies beneath the radios: the buttons and what lies beneath them.
void DrawButtonsAndUnder() {
    DrawUnderControls();
    DrawShown(mainButton);
}

// Whether the two boxes share a pixel.
bool Touch(const WindowBox& a, const WindowBox& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}
}  // namespace

std::vector<WindowBox> MainInterfaceCovers() {
    if (!MainInterfaceShown()) return {};
    std::vector<WindowBox> covers = RosterAndTitleCovers();
    // In the order they are drawn. A layer drawn anew keeps the target's
    // pixels in its box, so a hole left in the picture beneath a later layer
    // it touches would stay in them: a later layer's box is left out only
    // when every earlier layer it touches is copied back too.
    std::vector<LayerOverPicture> layers;
    if (const Rect kept = KeptShadowRect(); !EmptyRect(&kept)) layers.push_back(KeptShadowOverPicture());
    layers.push_back(ControlsOverPicture(keptButtons, buttonsBeneath, mainButton, DrawUnderControls));
    layers.push_back(ControlsOverPicture(keptRadios, radiosBeneath, skillRadio, DrawButtonsAndUnder));
    std::vector<WindowBox> drawnAnew;
    for (const LayerOverPicture& layer : layers) {
        const WindowBox copied = layer.Decide();
        const auto touches = [&copied](const WindowBox& box) { return Touch(copied, box); };
        if (copied.Empty())
            drawnAnew.push_back(WindowPixelsTouching(ToRectF(layer.reach)));
        else if (std::none_of(drawnAnew.begin(), drawnAnew.end(), touches))
            covers.push_back(copied);
    }
    return covers;
}

void DrawMainInterface() {
    if (!MainInterfaceShown()) return;
    DrawUnderControls();
    ControlsOverPicture(keptButtons, buttonsBeneath, mainButton, DrawUnderControls).Draw();
    ControlsOverPicture(keptRadios, radiosBeneath, skillRadio, DrawButtonsAndUnder).Draw();
}
