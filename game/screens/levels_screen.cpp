/*
 * Runs the scroll on which a level is picked for a new replay. Open places the controls and links
 * them for focus movement, Process handles one pass of input, and Draw paints frame, radios,
 * buttons and list. The list's selected row steers the rest: it enables Record and decides where
 * Down leads from the lower arrow. Record reads its level from the list after the screen has
 * closed, so closing must leave the selection intact.
 */
#include "game/screens/levels_screen.h"

#include <string>

#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/replay_files.h"
#include "game/core/replay_games.h"
#include "game/core/sound_objects.h"
#include "game/levels/levels_menu.h"
#include "game/screens/config_screen.h"
#include "game/screens/focus_navigation.h"
#include "game/screens/game_cursor.h"
#include "game/screens/hero_list.h"
#include "game/screens/replay_info.h"
#include "game/screens/ru3_list.h"

LevelsScreen levelsSCREEN;

namespace {
constexpr int8_t kPressHighlight = 4;
constexpr int16_t kRadioSize = 16;
constexpr int16_t kRadioSpacing = 88;
const char* const kSourceTitles[2] = {"Built-In", "Custom"};
}  // namespace

void LevelsScreen::Open(RU3List& shown, const char* art) {
    OpenFrame(shown, art, 8, 20, 4);
    const int16_t foot = int16_t(rect.bottom - 40);
    PlaceFlatButton(cancelButton, "Interface/Controls/Cancel", int16_t(rect.left + 40), foot);
    PlaceFlatButton(recordButton, "Interface/Controls/Record", int16_t(rect.right - 36), foot);
    recordButton.sound = &barrierSND[1];
    recordButton.enabled = 0;
    // The radios are 16 pixels square, at 40 and 40 + 88 = 128 from the scroll's left edge. The
    // first starts on, but nothing in this loop fills the list, so the caller's rows should
    // already be the built-in levels.
    for (int i = 0; i < 2; i++) {
        RadioGL& radio = sourceRadios[i];
        const int16_t left = int16_t(rect.left + 40 + kRadioSpacing * i);
        const int16_t top = int16_t(rect.top + 44);
        radio.rect = Rect{top, left, int16_t(top + kRadioSize), int16_t(left + kRadioSize)};
        radio.SetTitle(kSourceTitles[i]);
        radio.Render();
        radio.value = i == 0;
    }
    LinkFocus();
    FinishOpening(0, &cancelButton);
}

void LevelsScreen::LinkFocus() {
    // Links from an earlier opening go first, since Open may be handed another list with other
    // arrows.
    for (ControlGL* control : {static_cast<ControlGL*>(&sourceRadios[0]), static_cast<ControlGL*>(&sourceRadios[1]),
                               static_cast<ControlGL*>(&cancelButton), static_cast<ControlGL*>(&recordButton)})
        control->navigation.clear();
    ControlGL* upArrow = &list->arrows[0];
    ControlGL* downArrow = &list->arrows[1];
    LinkSideBySide(&sourceRadios[0], &sourceRadios[1]);
    sourceRadios[0].navigation["Down"] = sourceRadios[1].navigation["Down"] = upArrow;
    upArrow->navigation["Up"] = &sourceRadios[0];
    list->navigation["Left"] = &cancelButton;
    list->navigation["Right"] = &recordButton;
    LinkSideBySide(&cancelButton, &recordButton);
    cancelButton.navigation["Up"] = recordButton.navigation["Up"] = downArrow;
}

void LevelsScreen::Process() {
    cancelButton.Animate();
    recordButton.Animate();
    UserInput input{};
    // While suspended the input stays zeroed, yet the buttons are still polled below. That lets a
    // Record press begun by a double click run through to Close and Record.
    if (!IsSuspended()) {
        GetUserInput(&input);
        ProcessJoystickNavigation();
    }
    if (cancelButton.HandleInput(&input, kPressHighlight, 0)) {
        Close();
        return;
    }
    if (recordButton.HandleInput(&input, kPressHighlight, 0)) {
        Close();
        Record();
        return;
    }
    const bool chosen = list->selected >= 0;
    recordButton.enabled = chosen;
    // Without a choice Record is disabled, so Down skips it and goes to Cancel.
    list->arrows[1].navigation["Down"] = chosen ? static_cast<ControlGL*>(&recordButton) : &cancelButton;
    if (list->clickKind == 2) {
        recordButton.Press(1);
        list->clickKind = 0;
        Suspend(1);
    }
    if (!CursorVisibleRU3()) return;
    for (int i = 0; i < 2; i++)
        if (sourceRadios[i].HandleInput(&input, 0, 0)) ChooseSource(i);
    HandleList(&input);
    if (AskedToLeave(input, &cancelButton, &recordButton)) Close();
}

void LevelsScreen::ChooseSource(int which) {
    // The argument must be 0 or 1, as 1 - which names the other radio: choosing 1 clears 0.
    sourceRadios[which].value = 1;
    sourceRadios[1 - which].value = 0;
    BuildLevelsList(uint8_t(which));
}

void LevelsScreen::Record() {
    const int16_t selected = list->selected;
    if (selected < 0) return;
    // The selection counts rows as displayed; SortedEntry turns it into the entry whose text is
    // fetched.
    const std::string level = list->GetEntryText(list->SortedEntry(selected));
    CopyString(PStr(level.c_str()), replayINFO.levelName);
    // With no hero chosen the game is recorded with a fresh one. The record
    // without a hero is drawn through no colour table and counts day 0; the
    // hero a playback reads from the replay's blocks is made anew, with a
    // table from that record's empty colours (black and grey) and day 1.
    if (heroLIST.selected < 0) TakeFreshHero();
    if (NewReplayFile(nullptr)) RecordReplay();
}

void LevelsScreen::Draw() {
    DrawFrame();
    for (RadioGL& radio : sourceRadios) radio.Draw();
    cancelButton.Draw();
    recordButton.Draw();
    DrawList();
}
