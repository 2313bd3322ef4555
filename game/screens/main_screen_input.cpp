// The main screen's input: its controls, the hero roster, the menus, the
// keys and the corner window button.
#include <cstdint>

#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/app/main_prefs.h"
#include "engine/app/mouse_input.h"
#include "engine/app/screen.h"
#include "engine/dialogs/launcher.h"
#include "engine/display/game_window.h"
#include "engine/files/file_finding.h"
#include "engine/gui/overlay_screens.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/sound/al_sources.h"
#include "engine/sound/music.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/menus.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/heroes_folder.h"
#include "game/screens/config_screen.h"
#include "game/screens/focus_navigation.h"
#include "game/screens/game_cursor.h"
#include "game/screens/handbook.h"
#include "game/screens/hero_list.h"
#include "game/screens/main_controls.h"
#include "game/screens/main_screen.h"
#include "game/screens/preferences.h"
#include "game/screens/prefs_screen.h"
#include "game/screens/replay_chooser.h"
#include "game/screens/video_modes_dialog.h"
#include "platform/key_codes.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kFileMenu = 129, kEditMenu = 130;
constexpr int16_t kNewHeroItem = 1, kHeroPrefsItem = 2, kDeleteHeroItem = 3, kSupportFilesItem = 5;
constexpr int16_t kEnginePrefsItem = 8;
// Point lists v before h, so this is 196 across and 260 down; PlayGame hands the two to
// CentreWithParts in h, v order.
constexpr Point kDrawbridgeCentre{260, 196};  // v, h
constexpr int16_t kWindowButtonReach = 32;
// Added or taken off once per HandleWindowButton call, so a full fade from 0 to 1 takes about ten
// calls.
constexpr float kWindowButtonFade = 0.1f;

// Training: with no hero one is made first; then, with a hero, he runs off
// to the training ground.
void GoToTraining() {
    if (heroLIST.selected < 0) NewHero();
    // NewHero returns with nobody chosen when the prompt is cancelled or the file cannot be made,
    // so the selection is tested again before HERO is used.
    if (heroLIST.selected < 0) return;
    HideInterface_VT();
    DisableAllEvents();
    hero::StanceGoal(HERO) = kHeroGoingToTraining;
    HERO.base.step = 0;
}

void PressButton(int index) {
    switch (index) {
        case 0:
            // Without a hero this press only makes one; starting the game then takes a second
            // press.
            if (heroLIST.selected < 0)
                NewHero();
            else
                PlayGame();
            break;
        case 1:
            applQUIT = 1;
            FlushScreenEvents();
            break;
        case 2:
            if (replayRecordMode)
                ChooseLevelScreen();
            else
                ChooseReplay();
            break;
        case 3: handBOOK.Open(0); break;
        case 4: prefsSCREEN.Open(); break;
        case 5: GoToTraining(); break;
        default: break;
    }
}

// A skill radio clicked: without a hero it only sets the next new hero's
// skill; with one, his file switches to that skill's progress and is saved,
// and the sky's clock stays where it was.
void ChooseSkill(int8_t skill) {
    if (heroLIST.selected < 0) {
        mainSkill = skill;
    } else {
        // The clock is put back only after Save, so Load and Save both work on the file's own time
        // and just the running game keeps the old one.
        const Time clock = gameTIME;
        heroFILE.Load(nullptr, skill, 0);
        heroFILE.Save(0);
        gameTIME = clock;
        HERO.lookup = heroFILE.colorTable;
        heroLIST.UpdateEntry(heroLIST.selected, &heroFILE);
        heroLIST.Sort(1);
        heroLIST.RenderEntries();
        // Sorting can move the hero to another row, so he is found again by name and not by index.
        // prevHERO is a Pascal string: its length is in byte 0 and its text starts at byte 1.
        const std::string previous(reinterpret_cast<const char*>(prevHERO + 1), prevHERO[0]);
        heroLIST.SelectEntryString(previous.c_str(), 0);
    }
    UpdateSkillButtons();
}

// Takes one reading of the input and passes it in turn to the window button, the roster, the skill
// radios and the main buttons. Runs from Events only while the cursor shows, no quit is pending
// and the hero stands.
void HandleControls() {
    UserInput input{};
    GetUserInput(&input);
    ProcessJoystickNavigation();
    // Return, keypad Enter and the hero's pause input count as a mouse press, so the control under
    // the pointer or focus can be worked without a mouse.
    if (KeyEvent(kKeyReturn, -1) || KeyEvent(kKeyKeypadEnter, -1) || heroINPUT.pause) input.down = 1;
    HandleWindowButton(&input);
    uint8_t clickKind = 0;
    heroLIST.HandleInput(&input, &clickKind);
    // The rows are rendered again only after a scroll; clearing the flag keeps that from being
    // repeated every frame.
    if (heroLIST.scrolled) {
        heroLIST.RenderEntries();
        heroLIST.scrolled = 0;
    }
    for (int8_t i = 0; i < 4; i++)
        if (skillRadio[i].HandleInput(&input, 4, 0)) ChooseSkill(i);
    for (int i = 0; i < kMainButtons; i++)
        if (mainButton[i].HandleInput(&input, 4, 0)) PressButton(i);
}

void HandleKeys() {
    if (MenuEvent() || applQUIT) MainMenus();
    // V and T held together open the dialog once. The trigger stays set while both are down, and
    // letting go of either one arms it again.
    if (KeyState(kKeyV) && KeyState(kKeyT)) {
        if (!videoModeTrigger) VideoModesDialog();
        videoModeTrigger = 1;
    } else {
        videoModeTrigger = 0;
    }
    if (KeyEvent(kKeyEscape, -1) || (heroINPUT.escape && CursorVisibleRU3())) applQUIT = 1;
}
}  // namespace

// Sent to the back, the main screen holds its music and the level's loops;
// brought to the front again, they play on.
void HoldSoundsInTheBack() {
    // 1 holds, 0 releases and 2 means neither event came, which leaves the sounds alone. If both
    // events are seen together, the hold wins.
    const uint8_t hold = SuspendEvent() ? 1 : ResumeEvent() ? 0 : 2;
    if (hold == 2) return;
    if (hold)
        PauseMusic(&mainMUSIC);
    else
        UnPauseMusic(&mainMUSIC);
    for (uint32_t channel : loopCHAN) PauseChannelRU3(channel, hold);
}

// One frame of the main screen. The sounds and the wheel handler come before the early return,
// because they must be dealt with even when the program is in the back or another screen lies on
// top.
void MainScreen::Events() {
    HoldSoundsInTheBack();
    if (ResumeEvent()) InstallScrollWheelHandler();
    // Kept to notice a new choice made in HandleControls. Menu commands run later, in HandleKeys,
    // and the next frame starts from the row they left, so such a command has to call SelectHero
    // itself, as NewHero does.
    const int16_t before = heroLIST.selected;
    if (!isFrontProcess || AnyScreenOpen()) return;
    const bool walking = HeroWalkMode() != kHeroStanding;
    if (!applQUIT && CursorVisibleRU3() && !walking) HandleControls();
    if (heroLIST.selected != before) SelectHero(heroLIST.selected);
    if (heroLIST.clickKind == 2 && !walking) {
        configSCREEN.Open(&heroFILE, 0);
        // Cleared so that one click does not open the screen again on the next frame.
        heroLIST.clickKind = 0;
    }
    // Outside the walking test, so the menus and quitting still work while the hero is on his way.
    HandleKeys();
}

// Only sets the hero walking in and the drawbridge moving; nothing here waits for either to
// finish. It does not check for a selected hero, so the caller must, as PressButton does.
void PlayGame() {
    HideInterface_VT();
    DisableAllEvents();
    hero::StanceGoal(HERO) = kHeroWalkingIn;
    HERO.base.step = 0;
    DOOR.Reset();
    StartAction(DOOR, action::drawbridge, 0);
    CentreWithParts(DOOR, kDrawbridgeCentre.h, kDrawbridgeCentre.v);
    DOOR.Activate();
}

void MainMenus() {
    int16_t menu = 0, item = 0;
    if (!MenuEvent(&menu, &item)) return;
    // Preferences and deletion act on the current hero, so both items are ignored when the roster
    // has no selection.
    const bool hero = heroLIST.selected >= 0;
    if (menu == kFileMenu) {
        if (item == kNewHeroItem) {
            NewHero();
            FlushScreenEvents();
        } else if (item == kHeroPrefsItem && hero) {
            configSCREEN.Open(&heroFILE, 0);
        } else if (item == kDeleteHeroItem && hero) {
            DeleteHero();
        } else if (item == kSupportFilesItem) {
            OpenInFinder(&supportFOLD);
        }
    } else if (menu == kEditMenu && item == kEnginePrefsItem) {
        MainPrefsDialog(0);
    }
}

// Fades the corner button in near the pointer and out elsewhere, then steps the display on a
// click: full screen to a 640 by 480 window, that to 1024 by 768, and that to full screen again.
// Returns the control clicked, or null. With a null input it only fades and animates.
ControlGL* HandleWindowButton(UserInput* input) {
    FlatButton& button = windowBUTTON;
    const bool active = (!gamePLAY || gamePAUSE) && !applQUIT && CursorVisibleRU3();
    Rect reach = button.rect;
    // A negative inset grows the rectangle, so the button begins to show 32 units before the
    // pointer gets to it.
    InsetRect(&reach, -kWindowButtonReach, -kWindowButtonReach);
    float& alpha = button.titleImage.alpha;
    // Alpha is held between 0 and 1: from 0.95 a step up would give 1.05 and is cut to 1.
    if (active && PointInside(GetGameMouse(), reach))
        alpha = alpha + kWindowButtonFade > 1.0f ? 1.0f : alpha + kWindowButtonFade;
    else
        alpha = alpha - kWindowButtonFade < 0.0f ? 0.0f : alpha - kWindowButtonFade;
    button.Animate();
    if (!active || !input) return nullptr;
    ControlGL* clicked = button.HandleInput(input, 4, 0);
    if (clicked) {
        if (IsFullScreen()) {
            // Point is v first, so this is 640 wide and 480 high, while AdjustWindowSize below
            // takes the width first.
            windowSIZE = Point{480, 640};
            FullScreenMode(0);
        } else if (windowSIZE.h == 640) {
            windowSIZE = Point{768, 1024};
            AdjustWindowSize(1024, 768);
        } else {
            FullScreenMode(1);
        }
    }
    return clicked;
}
